#pragma once

// Setup: the settings dialog. Its controls come from its definition
// (SetupForm.def); it loads both settings when shown and saves them on OK.

#include "framework/buttons.h"
#include "framework/check_box.h"
#include "framework/forms.h"
#include "framework/group_box.h"
#include "framework/label.h"
#include "setup/enh_edits.h"

class TSetupForm : public TForm {
public:
    explicit TSetupForm(TComponent* owner) : TForm(owner) {}
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    TBitBtn* Ok = nullptr;
    TBitBtn* Cancel = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TLabel* Label3 = nullptr;
    TCheckBox* CheckBox4 = nullptr;
    TLabel* Label1 = nullptr;
    TLongEdit* LongEdit1 = nullptr;
    TLabel* Label2 = nullptr;

    void CancelClick(TObject* Sender);
    void OkClick(TObject* Sender);
    void FormShow(TObject* Sender);
};

extern TSetupForm* SetupForm;
