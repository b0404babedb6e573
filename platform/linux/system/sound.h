#pragma once

namespace platform {

// The sound device opens only once this is called: the first frame's present
// calls it (core/surfaces.cpp). Until then an asynchronous play waits.
void LetSoundDeviceOpen();

// While nobody can see the saver, the sound sleeps: the device closed, for a
// paused one still wakes its thread about ten times a second, and the sound lock
// let go, so that a saver that is seen may play. Awake again, the sound goes on
// from its place. Meanwhile an asynchronous play or a stop waits for the waking,
// and a play that would wait for its end plays nothing. Returns at once.
void SetSoundAsleep(bool asleep);

}  // namespace platform
