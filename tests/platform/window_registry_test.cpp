/*
 * Checks how the registry hands out handles and tracks its windows, with fake windows in place of
 * real ones. A handle is taken first and the window is then added under it; from there lookups,
 * removal and the question whether a kind is open all go through the registry.
 */
#include "platform/linux/core/window_registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using platform::TWindow;
using platform::TWindowRegistry;
using platform::WindowHandle;
using platform::WindowKind;

// Only Kind has a meaningful answer here; the other overrides exist so that the class can be
// instantiated.
class TFakeWindow final : public TWindow {
public:
    explicit TFakeWindow(WindowKind kind) : FKind(kind) {}
    WindowKind Kind() const override { return FKind; }
    void SetBounds(const TRect&) override {}
    void SetVisible(bool) override {}
    TSurface Surface() override { return {}; }
    void Present(const TRect&) override {}

private:
    WindowKind FKind;
};

// The registry takes ownership of the window, so tests keep just the handle and use it to reach or
// remove the window.
WindowHandle AddWindow(TWindowRegistry& registry, WindowKind kind) {
    const WindowHandle handle = registry.NewHandle();
    registry.Add(handle, std::make_unique<TFakeWindow>(kind));
    return handle;
}

TEST(WindowRegistry, OneNumberingForEveryKindAndHandlesAreNeverReused) {
    TWindowRegistry registry;
    const WindowHandle saver = AddWindow(registry, WindowKind::X11);
    const WindowHandle dialog = AddWindow(registry, WindowKind::Gtk);
    EXPECT_EQ(registry.Get(dialog).Kind(), WindowKind::Gtk);
    EXPECT_TRUE(registry.Remove(saver));
    EXPECT_FALSE(registry.Remove(saver));
    // Added after the removal, so a registry that handed out freed numbers again would give
    // saver's handle here.
    const WindowHandle next = AddWindow(registry, WindowKind::X11);
    EXPECT_NE(next, saver);
    EXPECT_EQ(registry.Find(saver), nullptr);
    // For a handle that is gone, Find answers null while Get throws, so Get suits callers that
    // know the window exists.
    EXPECT_THROW(registry.Get(saver), std::logic_error);
    EXPECT_EQ(registry.Handles(), (std::vector<WindowHandle>{dialog, next}));
}

TEST(WindowRegistry, SaysWhileAWindowOfAKindIsOpen) {
    TWindowRegistry registry;
    EXPECT_FALSE(registry.Has(WindowKind::Gtk));
    const WindowHandle first = AddWindow(registry, WindowKind::Gtk);
    // Two of one kind, so that removing the first shows whether the answer follows the windows
    // left or just the last removal.
    const WindowHandle second = AddWindow(registry, WindowKind::Gtk);
    EXPECT_TRUE(registry.Has(WindowKind::Gtk));
    EXPECT_FALSE(registry.Has(WindowKind::X11));
    registry.Remove(first);
    EXPECT_TRUE(registry.Has(WindowKind::Gtk)) << "one is left";
    registry.Remove(second);
    EXPECT_FALSE(registry.Has(WindowKind::Gtk));
}

}  // namespace
