#pragma once

#include <string>

// The screen-saver description the display settings read from the executable:
// UTF-16LE text followed by two zero characters.
void WriteDescriptionFile(const std::string& path, const std::string& text);
