#pragma once

// The quit signals, held in every thread from PrepareProcess on and read from
// a descriptor by the event loop's wait.

namespace platform {

// -1 before PrepareProcess.
int QuitSignalDescriptor();

// Reads the signals that came; true when there was one.
bool TakeQuitSignals();

}  // namespace platform
