/*
 * Checks that one lock object at a time can claim a name within a folder, and that the claim ends
 * with the object or with its process.
 */
#include "platform/linux/system/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/temp_folder.h"

namespace {

using State = InstanceLock::State;

TEST(InstanceLock, OneHolderAtATimeAndFreedWithItsHolder) {
    TempFolder folder;
    {
        InstanceLock first(folder.Path(), "Screen Saver.Wintrel");
        EXPECT_EQ(first.GetState(), State::Claimed);
        // Refused even within one process, so the claim belongs to the object; a classic fcntl
        // record lock would let the same process in twice.
        InstanceLock second(folder.Path(), "Screen Saver.Wintrel");
        EXPECT_EQ(second.GetState(), State::HeldElsewhere);
        InstanceLock otherName(folder.Path(), "Screen Saver.Other");
        EXPECT_EQ(otherName.GetState(), State::Claimed);
    }
    InstanceLock afterwards(folder.Path(), "Screen Saver.Wintrel");
    EXPECT_EQ(afterwards.GetState(), State::Claimed);
}

TEST(InstanceLock, ReleasedWhenTheHoldingProcessDies) {
    TempFolder folder;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        InstanceLock held(folder.Path(), "Screen Saver.Wintrel");
        const char state = held.GetState() == State::Claimed ? 'y' : 'n';
        (void)!write(ready[1], &state, 1);
        // Keeps the lock object alive until the kill. Its destructor never runs, so the release
        // has to come from the system.
        pause();
        _exit(0);
    }
    char state = 0;
    // Blocks until the child has tried for the lock, so the next check cannot run too early.
    ASSERT_EQ(read(ready[0], &state, 1), 1);
    EXPECT_EQ(state, 'y');
    EXPECT_EQ(InstanceLock(folder.Path(), "Screen Saver.Wintrel").GetState(), State::HeldElsewhere);
    kill(child, SIGKILL);
    // Waits until the child is really gone; a new claim straight after the signal could still find
    // the lock held.
    waitpid(child, nullptr, 0);
    EXPECT_EQ(InstanceLock(folder.Path(), "Screen Saver.Wintrel").GetState(), State::Claimed);
    close(ready[0]);
    close(ready[1]);
}

TEST(InstanceLock, UnavailableWithoutAFolder) {
    TempFolder folder;
    EXPECT_EQ(InstanceLock(folder.Path("missing"), "Screen Saver.Wintrel").GetState(), State::Unavailable);
}

}  // namespace
