#pragma once

// Every window of the program, whatever draws it: the saver's X11 windows (its
// own, or another program's it draws into), its Wayland layer surfaces and
// GTK's dialogs. A kind of window
// implements TWindow and adds each window it makes to the registry; the
// platform's window calls find it there by its handle and never ask which kind
// it is.

#include <array>
#include <memory>
#include <vector>

#include "base/numbered_slots.h"
#include "platform/Platform.h"

namespace platform {

enum class WindowKind { X11, Wayland, Gtk };
inline constexpr size_t kWindowKinds = 3;

class TWindow {
public:
    TWindow() = default;
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;
    // Destroys the window on the screen.
    virtual ~TWindow() = default;

    virtual WindowKind Kind() const = 0;
    virtual void SetBounds(const TRect& bounds) = 0;
    virtual void SetVisible(bool visible) = 0;
    // Shown never activated nor focused (ShowWindowInactive); a kind whose
    // windows all take the focus shows them as SetVisible does.
    virtual void ShowInactive() { SetVisible(true); }
    // The client area's pixels; none where the toolkit draws the window's face.
    virtual TSurface Surface() = 0;
    // Its pixels per unit of its bounds (WindowScale).
    virtual double Scale() const { return 1; }
    virtual void Present(const TRect& area) = 0;
    // The mouse capture (SetMouseCapture) came to the window or left it.
    // Nothing to do where the toolkit keeps the mouse itself.
    virtual void CaptureChanged(bool /*captured*/) {}
    // The cursor's display count or shape changed (cursor.h): the window
    // shows the cursor of the moment. Nothing to do where the toolkit keeps
    // the cursor itself.
    virtual void RefreshCursor() {}
};

class TWindowRegistry {
public:
    // One numbering for the windows of every kind; a handle is never reused.
    // No window has it until Add.
    WindowHandle NewHandle();
    TWindow& Add(WindowHandle handle, std::unique_ptr<TWindow> window);
    // Null for a handle that names no window.
    TWindow* Find(WindowHandle handle) const;
    // Throws for a handle that names no window.
    TWindow& Get(WindowHandle handle) const;
    // Destroys the window, which nothing finds any more while it goes; false
    // when the handle named none.
    bool Remove(WindowHandle handle);
    // Whether a window of the kind is open: a kind's sources join the event
    // loop's wait only then.
    bool Has(WindowKind kind) const;
    // The handles of the windows there are, oldest first.
    std::vector<WindowHandle> Handles() const;

private:
    TNumberedSlots<TWindow, std::unique_ptr<TWindow>> FWindows;
    std::array<int, kWindowKinds> FOpen{};  // windows by kind
};

TWindowRegistry& Windows();

}  // namespace platform
