// Boxes are recorded, never shown.

#include "platform/Platform.h"
#include "platform/headless/headless.h"

namespace platform {

using headless::TheMachine;

void ShowMessageBox(const std::string& text, const std::string& caption) {
    TheMachine().messageBoxes.push_back({text, caption});
}

}  // namespace platform
