#pragma once

namespace platform {

// One try: true once this process holds the sound lock, and where no lock can
// be had (no safe folder, no file), as a process alone plays. False while
// another process holds it.
bool TakeSoundLock();
// Lets another process play. A process that ends holding it needs no call: the
// kernel frees it.
void ReleaseSoundLock();

}  // namespace platform
