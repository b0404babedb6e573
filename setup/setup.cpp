/*
 * Carries the two settings between the store and the dialog's controls. FormShow fills the
 * controls, OkClick writes them back and closes, and CancelClick closes without writing. The speed
 * travels as text both ways, so the number field alone converts it.
 */
#include "setup/setup.h"

#include "settings/settings.h"

TSetupForm* SetupForm = nullptr;

const TClassInfo& TSetupForm::StaticClassInfo() {
    // The quoted names are those a definition uses, so keep them in step with SetupForm.def.
    static const TClassInfo info = TClassBuilder<TSetupForm>("TSetupForm", &TForm::StaticClassInfo())
                                       .Field("Ok", &TSetupForm::Ok)
                                       .Field("Cancel", &TSetupForm::Cancel)
                                       .Field("GroupBox1", &TSetupForm::GroupBox1)
                                       .Field("Label3", &TSetupForm::Label3)
                                       .Field("CheckBox4", &TSetupForm::CheckBox4)
                                       .Field("Label1", &TSetupForm::Label1)
                                       .Field("LongEdit1", &TSetupForm::LongEdit1)
                                       .Field("Label2", &TSetupForm::Label2)
                                       .Method("CancelClick", &TSetupForm::CancelClick)
                                       .Method("OkClick", &TSetupForm::OkClick)
                                       .Method("FormShow", &TSetupForm::FormShow)
                                       .Build();
    return info;
}

void TSetupForm::CancelClick(TObject*) { Close(); }

// The speed goes out as shown: what the saver cannot read is its to report.
void TSetupForm::OkClick(TObject*) {
    WriteSettings({CheckBox4->Checked(), LongEdit1->AsText()});
    Close();
}

void TSetupForm::FormShow(TObject*) {
    // Read afresh at each showing, so edits dropped by Cancel do not come back.
    const TStoredSettings settings = ReadSetupSettings();
    CheckBox4->SetChecked(settings.Sound);
    // A stored speed that is no number shows as ERR, and OK would send out that text.
    LongEdit1->SetAsText(settings.Speed);
}
