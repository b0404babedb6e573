#pragma once

// The real saver window, built from its own definition on a fresh headless
// machine in a chosen run mode and with a chosen settings file. Input reaches it
// as the event loop would hand it over; the virtual clock stands still, so no
// tick comes unless a test runs the loop itself.

#include <gtest/gtest.h>

#include <string>

#include "framework/application.h"
#include "platform/headless/headless.h"
#include "saver/main.h"
#include "settings/run_mode.h"

class SaverRun {
public:
    // settings: the text of CONTROL.INI; empty for no file at all.
    explicit SaverRun(TSaverMode mode = smSaver, const std::string& settings = {}, TPoint screen = {1024, 768}) {
        headless::ResetMachine();
        headless::TheMachine().screenSize = screen;
        if (!settings.empty()) headless::TheMachine().profileFiles["CONTROL.INI"] = settings;
        SaverMode = mode;
        application.CreateForm(SaverForm, TRunOptions{});
    }

    TSaverForm& Form() const { return *SaverForm; }

    // Shows the window as the loop does first, then takes its activation and first repaint.
    void Show() {
        SaverForm->Show();
        Deliver();
    }

    void Send(platform::Event event) {
        event.Window = SaverForm->Handle();
        headless::TheMachine().queue.PostInput(event);
        Deliver();
    }

    bool Closed() const { return application.Terminated(); }

    // Runs the event loop as the main block does, with the given input at a
    // virtual time, and returns once the window has closed.
    void RunUntil(uint64_t at, platform::Event ending) {
        ending.Window = headless::TheMachine().nextWindow;  // the window Run creates
        headless::ScriptInput(at, ending);
        application.Run();
    }

    TApplication application;

private:
    void Deliver() {
        headless::Machine& machine = headless::TheMachine();
        while (auto event = machine.queue.Take(machine.now))
            if (event->Kind != platform::EventKind::Quit) application.DispatchEvent(*event);
    }
};

inline platform::Event Plain(platform::EventKind kind) {
    platform::Event event;
    event.Kind = kind;
    return event;
}
inline platform::Event Key(uint16_t key, unsigned modifiers = 0) {
    platform::Event event = Plain(platform::EventKind::KeyDown);
    event.Key = key;
    event.Modifiers = modifiers;
    return event;
}
inline platform::Event Move(int32_t x, int32_t y) {
    platform::Event event = Plain(platform::EventKind::MouseMove);
    event.X = x;
    event.Y = y;
    return event;
}
inline platform::Event Button(platform::MouseButton button) {
    platform::Event event = Plain(platform::EventKind::MouseDown);
    event.Button = button;
    return event;
}
