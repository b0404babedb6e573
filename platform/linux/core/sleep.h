#pragma once

// The run sleeps while none of its windows can be seen, as the display back
// end judges it (unseen_rules.h): the timers are held, so the scene takes no
// steps and presents nothing, and the sound device is closed. Input still
// comes, and ends a saver as it would awake. Seen again, all goes on from
// where it was.

namespace platform {

void SetWindowsSeen(bool seen);
bool Asleep();

}  // namespace platform
