/*
 * Runs the event loop and turns exceptions from handlers into reports. Run shows the forms, then
 * gives the events it waits for to DispatchEvent, which sends timer events to TTimer and the
 * others to RouteEvent, and afterwards lets the forms present what they have drawn. The forms are
 * found by walking the component list. Only Exception and its descendants are caught here; an
 * exception of another type passes through to the caller of Run.
 */
#include "framework/application.h"

#include "base/executable_title.h"
#include "framework/event_routing.h"
#include "framework/timer.h"
#include "platform/Platform.h"

TApplication* Application = nullptr;

TApplication::TApplication() : TComponent(nullptr) { Application = this; }

// Relies on each deletion taking the component off the list, or the loop would not end.
// Application still points here while the components go.
TApplication::~TApplication() {
    while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
    if (Application == this) Application = nullptr;
}

platform::NativeWindowId TApplication::Handle() const { return platform::ApplicationWindowHandle(); }

void TApplication::Run() {
    if (FMainForm != nullptr) {
        ShowForm(*FMainForm);
        for (int i = 0; i < ComponentCount(); ++i)
            if (auto* form = dynamic_cast<TForm*>(Components(i)); form != nullptr && form->PrimaryForm() == FMainForm)
                ShowForm(*form);
        PresentForms();
    }
    while (!FTerminated) {
        const platform::Event event = platform::WaitEvent();
        if (event.Kind == platform::EventKind::Quit) break;
        DispatchEvent(event);
    }
}

void TApplication::Terminate() {
    if (FTerminated) return;
    FTerminated = true;
    // The loop may be blocked in WaitEvent, where the flag alone would go unnoticed.
    platform::PostQuit();
}

void TApplication::DispatchEvent(const platform::Event& event) {
    try {
        if (event.Kind == platform::EventKind::Timer) TTimer::Dispatch(event.TimerId);
        else RouteEvent(*this, event);
    } catch (const Exception& error) {
        HandleException(error);
    }
    // Outside the try block, so what a handler drew before it failed is presented too.
    PresentForms();
}

void TApplication::HandleException(const Exception& error) {
    if (OnException) return OnException(this, error);
    std::string text = error.Message();
    if (!text.ends_with('.')) text += '.';
    platform::ShowMessageBox(text, Title());
}

void TApplication::ShowForm(TForm& form) {
    try {
        form.Show();
    } catch (const Exception& error) {
        HandleException(error);
    }
}

void TApplication::RunOnCreate(TForm& form) {
    try {
        if (form.OnCreate) form.OnCreate(&form);
    } catch (const Exception& error) {
        HandleException(error);
    }
}

void TApplication::PresentForms() {
    for (int i = 0; i < ComponentCount(); ++i)
        if (Components(i)->InheritsFrom(TForm::StaticClassInfo())) static_cast<TForm*>(Components(i))->PresentDrawn();
}

int ShowLastResortError(const std::exception& error) {
    // A std::exception that is no Exception has no ClassName, so it is reported as plain
    // "Exception" with its what() text.
    const auto* known = dynamic_cast<const Exception*>(&error);
    const std::string path = platform::ExecutablePath();
    const std::string module(FileNameOfPath(path, platform::kPathDelimiter));
    std::string message = known != nullptr ? known->Message() : error.what();
    if (!message.ends_with('.')) message += '.';
    platform::ShowMessageBox(std::string("Exception ") + (known != nullptr ? known->ClassName() : "Exception") +
                                 " in module " + module + ".\n" + message,
                             "Application Error");
    return 1;
}

const TClassInfo& TApplication::StaticClassInfo() {
    static const TClassInfo info("TApplication", &TComponent::StaticClassInfo());
    return info;
}
