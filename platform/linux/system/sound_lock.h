#pragma once

namespace platform {

// Returns once this process holds the sound lock, trying once a second while
// another process holds it; at once where no lock can be had (no safe
// folder, no file), as a process alone plays. Held for the process's life.
void WaitForSoundLock();

}  // namespace platform
