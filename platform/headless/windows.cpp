#include <algorithm>
#include <stdexcept>

#include "base/profile_text.h"
#include "platform/Platform.h"
#include "platform/headless/headless.h"

namespace headless {

Machine& TheMachine() {
    static Machine machine;
    return machine;
}

void ResetMachine() { TheMachine() = Machine(); }

void ScriptInput(uint64_t at, const platform::Event& event) { TheMachine().scriptedInput.emplace(at, event); }

}  // namespace headless

namespace platform {

using headless::TheMachine;

namespace {

headless::Window& WindowOf(WindowHandle window) {
    auto found = TheMachine().windows.find(window);
    if (found == TheMachine().windows.end()) throw std::logic_error("headless: no such window");
    return found->second;
}

// Foreign windows go at their time; once the watched one is gone, every window
// of the program is asked to close.
void EndForeignWindows(headless::Machine& machine) {
    std::erase_if(machine.foreignWindowEnds, [&machine](const auto& end) {
        if (end.second > machine.now) return false;
        machine.foreignWindows.erase(end.first);
        return true;
    });
    if (!machine.watchedForeignWindow || machine.foreignWindows.contains(*machine.watchedForeignWindow)) return;
    machine.watchedForeignWindow.reset();
    for (const auto& [handle, window] : machine.windows) {
        Event close;
        close.Kind = EventKind::CloseRequest;
        close.Window = handle;
        machine.queue.PostInput(close);
    }
}

void SizePixels(headless::Window& window) {
    const TRect& b = window.bounds;
    window.pixels.assign(static_cast<size_t>(std::max(0, b.Right - b.Left)) * std::max(0, b.Bottom - b.Top), 0);
}

}  // namespace

std::string ExecutablePath() { return TheMachine().executablePath; }

std::vector<std::string> CommandLineArguments() { return TheMachine().arguments; }

bool ClaimNamedMutex(const std::string& name) { return TheMachine().heldMutexes.insert(name).second; }

std::string ReadProfileValue(const std::string& file, const std::string& section, const std::string& key,
                             const std::string& fallback) {
    const auto& files = TheMachine().profileFiles;
    const auto found = files.find(file);
    if (found == files.end()) return fallback;
    return profile_text::Find(found->second, section, key).value_or(fallback);
}

bool WriteProfileValue(const std::string& file, const std::string& section, const std::string& key,
                       const std::string& value) {
    if (TheMachine().profileWritesFail) return false;
    std::string& text = TheMachine().profileFiles[file];
    text = profile_text::Apply(text, section, key, value);
    return true;
}

void ShowMessageBox(const std::string& text, const std::string& caption) {
    TheMachine().messageBoxes.push_back({text, caption});
}

TPoint PrimaryScreenSize() { return TheMachine().screenSize; }

WindowHandle CreateTopLevelWindow(const TRect& bounds, BorderKind border, const std::string& caption) {
    const WindowHandle handle = TheMachine().nextWindow++;
    headless::Window& window = TheMachine().windows[handle];
    window.bounds = bounds;
    window.border = border;
    window.caption = caption;
    SizePixels(window);
    return handle;
}

void DestroyTopLevelWindow(WindowHandle window) {
    for (const auto& [handle, peer] : TheMachine().peers)
        if (peer.window == window) throw std::logic_error("headless: a window destroyed before its controls");
    TheMachine().windows.erase(window);
    TheMachine().queue.ForgetWindow(window);
    if (TheMachine().capture == window) TheMachine().capture = 0;
}

void SetWindowBounds(WindowHandle handle, const TRect& bounds) {
    headless::Window& window = WindowOf(handle);
    const bool resized = bounds.Right - bounds.Left != window.bounds.Right - window.bounds.Left ||
                         bounds.Bottom - bounds.Top != window.bounds.Bottom - window.bounds.Top;
    window.bounds = bounds;
    if (resized) SizePixels(window);
}

void SetWindowVisible(WindowHandle handle, bool visible) {
    headless::Window& window = WindowOf(handle);
    if (window.visible == visible) return;
    window.visible = visible;
    if (!visible) return;
    Event activate;
    activate.Kind = EventKind::Activate;
    activate.Window = handle;
    TheMachine().queue.PostInput(activate);
    const TRect& b = window.bounds;
    TheMachine().queue.Invalidate(handle, {0, 0, b.Right - b.Left, b.Bottom - b.Top});
}

TSurface WindowSurface(WindowHandle handle) {
    headless::Window& window = WindowOf(handle);
    const int32_t width = window.bounds.Right - window.bounds.Left;
    return {window.pixels.data(), width, window.bounds.Bottom - window.bounds.Top, width};
}

void PresentWindowRect(WindowHandle window, const TRect& area) { WindowOf(window).presented.push_back(area); }

void InvalidateWindowRect(WindowHandle window, const TRect& area) { TheMachine().queue.Invalidate(window, area); }

void SetMouseCapture(WindowHandle window) {
    TheMachine().capture = window;
    TheMachine().captureCalls.push_back(window);
}

int ShowCursor(bool show) {
    int& count = TheMachine().cursorCount;
    count += show ? 1 : -1;
    TheMachine().cursorCounts.push_back(count);
    return count;
}

void SetCursorShape(CursorShape shape) { TheMachine().cursorShapes.push_back(shape); }

uintptr_t ApplicationWindowHandle() { return TheMachine().applicationWindow; }

void HideWindowByHandle(uintptr_t handle) { TheMachine().hiddenHandles.push_back(handle); }

bool ForeignWindowRect(int32_t handle, TRect& rect) {
    const auto found = TheMachine().foreignWindows.find(handle);
    if (found == TheMachine().foreignWindows.end()) return false;
    rect = found->second;
    return true;
}

void CloseWhenForeignWindowGoes(int32_t handle) { TheMachine().watchedForeignWindow = handle; }

bool StartTimer(uint32_t id, uint32_t intervalMs) {
    if (TheMachine().timersRefused) return false;
    TheMachine().queue.StartTimer(id, intervalMs, TheMachine().now);
    return true;
}

void StopTimer(uint32_t id) { TheMachine().queue.StopTimer(id); }

Event WaitEvent() {
    headless::Machine& machine = TheMachine();
    for (;;) {
        auto& script = machine.scriptedInput;
        while (!script.empty() && script.begin()->first <= machine.now) {
            machine.queue.PostInput(script.begin()->second);
            script.erase(script.begin());
        }
        EndForeignWindows(machine);
        if (auto event = machine.queue.Take(machine.now)) return *event;
        std::optional<uint64_t> next = machine.queue.NextDeadline();
        if (!script.empty() && (!next || script.begin()->first < *next)) next = script.begin()->first;
        for (const auto& [handle, end] : machine.foreignWindowEnds)
            if (!next || end < *next) next = end;
        if (!next) throw std::logic_error("headless: the event loop waits for nothing that will ever come");
        if (*next > machine.endOfTime) throw std::logic_error("headless: the event loop runs past the end of time");
        machine.now = std::max(machine.now, *next);
    }
}

void PostQuit() { TheMachine().queue.PostQuit(); }

uint32_t TimeOfDayMilliseconds() { return TheMachine().timeOfDay; }

void Beep() { ++TheMachine().beeps; }

bool PlaySoundImage(const uint8_t* image, size_t size, unsigned flags) {
    headless::Machine& machine = TheMachine();
    machine.soundCalls.push_back({image, size, flags});
    if (machine.onSoundCall) machine.onSoundCall(machine.soundCalls.back());
    return image != nullptr;
}

}  // namespace platform
