/*
 * Owns the one simulated machine, created on first use; ResetMachine assigns over it, so
 * references to the machine stay valid but those into its maps do not.
 */
#include <stdexcept>

#include "platform/headless/headless.h"

namespace headless {

Machine& TheMachine() {
    static Machine machine;
    return machine;
}

void ResetMachine() { TheMachine() = Machine(); }

void ScriptInput(uint64_t at, const platform::Event& event) { TheMachine().scriptedInput.emplace(at, event); }

Window& WindowOf(platform::WindowHandle window) {
    auto found = TheMachine().windows.find(window);
    if (found == TheMachine().windows.end()) throw std::logic_error("headless: no such window");
    return found->second;
}

}  // namespace headless
