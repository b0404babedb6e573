#include "platform/linux/window_registry.h"

#include <stdexcept>

namespace platform {

WindowHandle NewWindowHandle() {
    static WindowHandle next = 1;
    return next++;
}

TWindow& TWindowRegistry::Add(WindowHandle handle, std::unique_ptr<TWindow> window) {
    if (FWindows.size() < handle) FWindows.resize(handle);
    return *(FWindows[handle - 1] = std::move(window));
}

TWindow* TWindowRegistry::Find(WindowHandle handle) const {
    return handle >= 1 && handle <= FWindows.size() ? FWindows[handle - 1].get() : nullptr;
}

TWindow& TWindowRegistry::Get(WindowHandle handle) const {
    TWindow* window = Find(handle);
    if (window == nullptr) throw std::logic_error("no such window");
    return *window;
}

bool TWindowRegistry::Remove(WindowHandle handle) {
    if (Find(handle) == nullptr) return false;
    FWindows[handle - 1].reset();
    return true;
}

std::vector<WindowHandle> TWindowRegistry::Handles() const {
    std::vector<WindowHandle> handles;
    for (size_t slot = 0; slot < FWindows.size(); ++slot)
        if (FWindows[slot]) handles.push_back(slot + 1);
    return handles;
}

// Never destroyed: windows still open at exit go with the process, not through
// toolkits that may have shut down before the static destructors run.
TWindowRegistry& Windows() {
    static auto* windows = new TWindowRegistry;
    return *windows;
}

}  // namespace platform
