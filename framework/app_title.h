#pragma once

#include <string>

// The running executable's title; it also names the settings section.
std::string ApplicationTitle();
