#pragma once

// Calls that only newer systems have, looked up at run time so that the
// executable still starts on the older ones.

#include <windows.h>

namespace platform::win32 {

// The function, or null where the system lacks the module or the call.
template <class Function>
Function Lookup(const char* module, const char* name) {
    HMODULE library = GetModuleHandleA(module);
    if (library == nullptr) library = LoadLibraryA(module);
    return library != nullptr ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)))
                              : nullptr;
}

}  // namespace platform::win32
