#pragma once

#include <string>

// Arguments counted from 1; a missing one reads as empty text. ParamStr(0) is
// the executable's path.
int ParamCount();
std::string ParamStr(int index);
