#pragma once

// When the watcher starts or stops the saver, from what the idle source and
// the desktop have said: the rule alone, the waiting is the watcher's.

namespace platform::watch {

enum class WatchEvent {
    UserIdle,      // idle for the whole time
    UserBack,
    Inhibited,     // something (a video, a call) holds idle off
    Uninhibited,
    Covered,       // the session locked, or its screens blank
    Uncovered,
    RewaitOver,    // a whole idle time since the inhibitor went
};

struct TWatchFacts {
    bool UserIdle = false;
    bool Inhibited = false;
    bool Covered = false;
    // The inhibitor went while the user was idle: the saver waits a whole
    // idle time from then, as compositors wait after their own inhibitors.
    bool Rewaiting = false;

    bool operator==(const TWatchFacts&) const = default;
};

enum class SaverAction { None, Start, Stop };

struct TWatchStep {
    TWatchFacts Facts;
    SaverAction Action = SaverAction::None;

    bool operator==(const TWatchStep&) const = default;
};

// The facts after the event, and what it does to the saver. Only idle starts
// one, never an unlock or an unblank: the user who unlocks is back. Only a
// lock or a blank ends one.
TWatchStep NextWatchStep(const TWatchFacts& facts, WatchEvent event, bool saverRunning);

}  // namespace platform::watch
