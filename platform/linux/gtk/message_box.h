#pragma once

#include <string>

namespace platform::gtk {

// The error box, modal; a quit signal on quitSignals (-1: none) closes it.
void ShowMessageBox(const std::string& text, const std::string& caption, int quitSignals);

}  // namespace platform::gtk
