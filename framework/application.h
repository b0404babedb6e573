#pragma once

#include <exception>
#include <functional>
#include <string>

#include "framework/app_title.h"
#include "framework/component.h"
#include "framework/forms.h"
#include "platform/Platform.h"

// The running program: its forms, its event loop and its error reports.
class TApplication : public TComponent, public IFormOwner {
public:
    // The one application of the process; it is Application while it lives.
    TApplication();
    ~TApplication() override;
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // The executable's name (see ApplicationTitle).
    std::string Title() const { return ApplicationTitle(); }
    TForm* MainForm() const { return FMainForm; }
    bool IsMainForm(const TForm& form) const override { return &form == FMainForm; }
    // The platform's hidden taskbar window (0 where there is none).
    platform::NativeWindowId Handle() const;

    // Creates a form from its definition; the first becomes the main form. The
    // reference is set before the form's definition is read, so its handlers
    // can use it. What follows the reference goes to the form's constructor.
    template <class T, class... Arguments>
    void CreateForm(T*& reference, const Arguments&... arguments) {
        T* form = new T(this, arguments...);
        reference = form;
        form->LoadDefinition();
        RunOnCreate(*form);
        if (FMainForm == nullptr) FMainForm = form;
    }

    // Another monitor's copy of the main form: made from the same definition,
    // never the main form nor any global's, and handing its input to the main
    // form. Run shows it after the main form.
    template <class T, class... Arguments>
    T* CreateSecondaryForm(const Arguments&... arguments) {
        T* form = new T(this, arguments...);
        form->SetPrimaryForm(FMainForm);
        form->LoadDefinition();
        // Its creation handler does what the main form's did: an error there
        // has been reported once already.
        try {
            if (form->OnCreate) form->OnCreate(form);
        } catch (const Exception&) {
        }
        return form;
    }

    // Shows the main form, then its secondary forms, and dispatches events until the application terminates.
    void Run();
    void Terminate() override;
    bool Terminated() const { return FTerminated; }

    // One platform event to its timer, or on its way to a form; an error raised
    // by a handler is reported and the work goes on.
    void DispatchEvent(const platform::Event& event);
    // The report of an error raised in an event handler: a box captioned with the
    // title, the message with a "." appended; OnException's instead when set.
    void HandleException(const Exception& error);

    std::function<void(TObject* Sender, const Exception& E)> OnException;

private:
    // Reports an error the handler raises and goes on.
    void RunOnCreate(TForm& form);
    void ShowForm(TForm& form);
    void PresentForms();

    TForm* FMainForm = nullptr;
    bool FTerminated = false;
};

extern TApplication* Application;

// The report of an error that escaped the main block: a box titled
// "Application Error" naming the error's class and message. Returns the exit
// status, 1.
int ShowLastResortError(const std::exception& error);
