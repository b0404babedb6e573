/*
 * Creates the dialog windows and adapts them to the framework's window interface. The window
 * registry hands out the handle, and the GTK module builds its window under that same number. The
 * adapter registered for it then passes bounds and visibility on to the module.
 */
#include "platform/linux/dialogs/dialog_window.h"

#include <memory>

#include "platform/linux/dialogs/gtk_loader.h"
#include "platform/linux/core/window_registry.h"

namespace platform {
namespace {

class TDialogWindow final : public TWindow {
public:
    TDialogWindow(const gtk::TModule& gtk, WindowHandle handle) : FGtk(gtk), FHandle(handle) {}

    // Ties the two lifetimes together: when the adapter goes, the module's window goes too.
    ~TDialogWindow() override { FGtk.DestroyWindow(FHandle); }

    WindowKind Kind() const override { return WindowKind::Gtk; }
    void SetBounds(const TRect& bounds) override { FGtk.SetWindowBounds(FHandle, bounds); }
    void SetVisible(bool visible) override { FGtk.SetWindowVisible(FHandle, visible); }

    // GTK draws a dialog window's face itself: the framework has nothing to paint on.
    TSurface Surface() override { return {}; }
    void Present(const TRect&) override {}

private:
    const gtk::TModule& FGtk;
    WindowHandle FHandle;
};

}  // namespace

WindowHandle CreateDialogWindow(const TRect& bounds, const std::string& caption) {
    // A failed load throws here, before a handle is taken or a window registered.
    const gtk::TModule& gtk = RequireGtkModule();
    const WindowHandle handle = Windows().NewHandle();
    gtk.CreateWindow(handle, bounds, caption);
    Windows().Add(handle, std::make_unique<TDialogWindow>(gtk, handle));
    return handle;
}

bool HasDialogWindows() { return Windows().Has(WindowKind::Gtk); }

}  // namespace platform
