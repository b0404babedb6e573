#pragma once

// Every window of the program is of one kind or another: the saver's Xlib windows,
// GTK's dialogs. A kind implements TWindow and adds each window it creates to
// the registry; the platform's window calls find it there by its handle and
// never ask which kind it is.

#include <memory>
#include <vector>

#include "platform/Platform.h"

namespace platform {

class TWindow {
public:
    TWindow() = default;
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;
    // Destroys the window on the screen.
    virtual ~TWindow() = default;

    virtual void SetBounds(const TRect& bounds) = 0;
    virtual void SetVisible(bool visible) = 0;
    // The client area's pixels; none where the toolkit draws the window's face.
    virtual TSurface Surface() = 0;
    virtual void Present(const TRect& area) = 0;
};

// One numbering for the windows of every kind.
WindowHandle NewWindowHandle();

class TWindowRegistry {
public:
    TWindow& Add(WindowHandle handle, std::unique_ptr<TWindow> window);
    // Null for a handle that names no window.
    TWindow* Find(WindowHandle handle) const;
    // Throws for a handle that names no window.
    TWindow& Get(WindowHandle handle) const;
    // Destroys the window; false when the handle named none.
    bool Remove(WindowHandle handle);
    // The handles of the windows there are, oldest first.
    std::vector<WindowHandle> Handles() const;

private:
    // Handle - 1 is a window's slot, empty once it is gone: handles are never
    // reused, so each present finds its window without a search.
    std::vector<std::unique_ptr<TWindow>> FWindows;
};

TWindowRegistry& Windows();

}  // namespace platform
