#pragma once

// The quit signals, held in every thread from the start and read from
// a descriptor by the event loop's wait.

namespace platform {

// First thing in the process, before any thread starts.
void HoldQuitSignals();

// -1 before HoldQuitSignals.
int QuitSignalDescriptor();

// Reads the signals that came; true when there was one.
bool TakeQuitSignals();

}  // namespace platform
