#include "platform/linux/core/window_registry.h"

#include <stdexcept>

namespace platform {

WindowHandle TWindowRegistry::NewHandle() { return FWindows.Add(); }

TWindow& TWindowRegistry::Add(WindowHandle handle, std::unique_ptr<TWindow> window) {
    TWindow& added = *window;
    FWindows.Put(handle, std::move(window));
    ++FOpen[static_cast<size_t>(added.Kind())];
    return added;
}

TWindow* TWindowRegistry::Find(WindowHandle handle) const { return FWindows.Find(handle); }

TWindow& TWindowRegistry::Get(WindowHandle handle) const {
    TWindow* window = Find(handle);
    if (window == nullptr) throw std::logic_error("no such window");
    return *window;
}

bool TWindowRegistry::Remove(WindowHandle handle) {
    const TWindow* window = Find(handle);
    if (window == nullptr) return false;
    --FOpen[static_cast<size_t>(window->Kind())];
    return FWindows.Remove(handle);
}

bool TWindowRegistry::Has(WindowKind kind) const { return FOpen[static_cast<size_t>(kind)] > 0; }

std::vector<WindowHandle> TWindowRegistry::Handles() const { return FWindows.Numbers(); }

// Never destroyed: windows still open at exit go with the process, not through
// toolkits that may have shut down before the static destructors run.
TWindowRegistry& Windows() {
    static auto* windows = new TWindowRegistry;
    return *windows;
}

}  // namespace platform
