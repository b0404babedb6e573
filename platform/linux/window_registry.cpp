#include "platform/linux/window_registry.h"

#include <stdexcept>

namespace platform {

WindowHandle NewWindowHandle() {
    static WindowHandle next = 1;
    return next++;
}

TWindow& TWindowRegistry::Add(WindowHandle handle, std::unique_ptr<TWindow> window) {
    return *(FWindows[handle] = std::move(window));
}

TWindow* TWindowRegistry::Find(WindowHandle handle) const {
    const auto found = FWindows.find(handle);
    return found != FWindows.end() ? found->second.get() : nullptr;
}

TWindow& TWindowRegistry::Get(WindowHandle handle) const {
    TWindow* window = Find(handle);
    if (window == nullptr) throw std::logic_error("no such window");
    return *window;
}

bool TWindowRegistry::Remove(WindowHandle handle) { return FWindows.erase(handle) != 0; }

// Never destroyed: windows still open at exit go with the process, not through
// toolkits that may have shut down before the static destructors run.
TWindowRegistry& Windows() {
    static auto* windows = new TWindowRegistry;
    return *windows;
}

}  // namespace platform
