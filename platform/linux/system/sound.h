#pragma once

namespace platform {

// The sound device opens only once this is called: the first frame's present
// calls it (core/surfaces.cpp). Until then an asynchronous play waits.
void LetSoundDeviceOpen();

}  // namespace platform
