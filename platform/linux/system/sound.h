#pragma once

namespace platform {

// The sound device waits for the first frame: opening it loads and starts
// much, and the scene comes first. Called with every present.
void LetSoundDeviceOpen();

}  // namespace platform
