// Boxes and start-up failures are recorded, never shown.

#include "platform/Platform.h"
#include "platform/headless/headless.h"

namespace platform {

using headless::TheMachine;

void ShowMessageBox(const std::string& text, const std::string& caption) {
    TheMachine().messageBoxes.push_back({text, caption});
}

void ReportStartupFailure(const std::string& text) { TheMachine().startupFailures.push_back(text); }

}  // namespace platform
