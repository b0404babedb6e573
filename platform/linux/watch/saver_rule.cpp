/*
 * Each event edits a copy of the facts, and a start is decided afterwards from that copy; the
 * caller stores the facts, sets its timer when Rewaiting changes and carries out the action.
 */
#include "platform/linux/watch/saver_rule.h"

namespace platform::watch {

TWatchStep NextWatchStep(const TWatchFacts& facts, WatchEvent event, bool saverRunning) {
    TWatchStep step{facts, SaverAction::None};
    TWatchFacts& next = step.Facts;
    bool due = false;
    switch (event) {
        case WatchEvent::UserIdle:
            next.UserIdle = true;
            due = true;
            break;
        case WatchEvent::UserBack:
            next.UserIdle = false;
            next.Rewaiting = false;
            break;
        case WatchEvent::Inhibited:
            next.Inhibited = true;
            next.Rewaiting = false;
            break;
        case WatchEvent::Uninhibited:
            // Without an inhibitor noted before, or with the user active, there is nothing to wait
            // out.
            next.Rewaiting = facts.Inhibited && facts.UserIdle;
            next.Inhibited = false;
            break;
        case WatchEvent::Covered:
            next.Covered = true;
            if (saverRunning) step.Action = SaverAction::Stop;
            break;
        case WatchEvent::Uncovered:
            next.Covered = false;
            break;
        case WatchEvent::RewaitOver:
            due = facts.Rewaiting && facts.UserIdle;
            // Spent even while covered: uncovering later starts nothing until the user idles anew.
            next.Rewaiting = false;
            break;
    }
    // Tests next, since the old facts still hold Rewaiting at RewaitOver and would block its
    // start.
    if (due && !saverRunning && !next.Inhibited && !next.Covered && !next.Rewaiting)
        step.Action = SaverAction::Start;
    return step;
}

}  // namespace platform::watch
