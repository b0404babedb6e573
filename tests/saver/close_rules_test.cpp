// What ends the running saver: keys, buttons, and mouse movement beyond the
// threshold from the first position seen since activation.

#include <optional>
#include <vector>

#include "tests/saver/saver_run.h"

namespace {

using platform::EventKind;

// Both axes must differ from the origin by more than two pixels: (700, 402) is 200 away on one but
// 2 on the other, so the saver stays. In the row that starts at (-1, -1), taking that point as
// origin would put (2, 2) three pixels off on both axes and end the run.
TEST(CloseRules, MovementEndsItOnlyBeyondTwoPixelsOnBothAxesFromTheFirstPosition) {
    const struct {
        std::vector<TPoint> moves;
        std::optional<size_t> closesOn;  // index of the move that ends it
    } cases[] = {
        {{{500, 400}}, std::nullopt},
        {{{500, 400}, {502, 402}}, std::nullopt},
        {{{500, 400}, {700, 402}}, std::nullopt},
        {{{500, 400}, {502, 200}}, std::nullopt},
        {{{500, 400}, {503, 403}}, 1},
        {{{500, 400}, {497, 397}}, 1},
        {{{500, 400}, {502, 402}, {504, 404}}, 2},  // later moves never become the origin
        {{{-1, -1}, {2, 2}}, std::nullopt},         // (-1, -1) is no origin; (2, 2) is
        {{{-1, -1}, {2, 2}, {5, 5}}, 2},
    };
    for (const auto& c : cases) {
        SaverRun run;
        run.Show();
        for (size_t i = 0; i < c.moves.size(); ++i) {
            run.Send(Move(c.moves[i].X, c.moves[i].Y));
            // Checked after every move, so a close that comes too early fails as well as one that
            // is missing. Once closed, the run must stay closed for the moves that follow; a case
            // without closesOn expects false throughout.
            EXPECT_EQ(run.Closed(), c.closesOn && i >= *c.closesOn)
                << "move " << i << " to " << c.moves[i].X << "," << c.moves[i].Y << " of a run from "
                << c.moves[0].X << "," << c.moves[0].Y;
        }
    }
}

// Had the origin stayed at (10, 10), the move to (400, 300) would end the saver at once. Instead
// it becomes the new origin, (402, 302) is within two pixels of it, and (403, 303) is beyond.
TEST(CloseRules, EachActivationStartsFromANewFirstPosition) {
    SaverRun run;
    run.Show();
    run.Send(Move(10, 10));
    run.Send(Plain(EventKind::Deactivate));
    run.Send(Plain(EventKind::Activate));
    // -1 on both axes marks that no position has been taken yet.
    EXPECT_EQ(run.Form().OriginX(), -1);
    EXPECT_EQ(run.Form().OriginY(), -1);
    run.Send(Move(400, 300));
    run.Send(Move(402, 302));
    EXPECT_FALSE(run.Closed());
    run.Send(Move(403, 303));
    EXPECT_TRUE(run.Closed());
}

// Moves of 100 pixels and more on both axes would end a full run. The key or button sent
// afterwards shows that the preview still handles input and was not merely deaf to everything.
TEST(CloseRules, ThePreviewIgnoresMovementButNotAKeyOrAButton) {
    for (const platform::Event& ending : {Key('A'), Button(platform::MouseButton::Left)}) {
        SaverRun run(smPreview);
        run.Show();
        for (const platform::Event& move : {Move(0, 0), Move(100, 100), Move(-50, 300)}) run.Send(move);
        EXPECT_EQ(run.Form().OriginX(), -1) << "not even the origin is taken";
        EXPECT_FALSE(run.Closed());
        run.Send(ending);
        EXPECT_TRUE(run.Closed());
    }
}

// Tab is let through with Shift held too. One run takes all the ignored inputs in turn, since none
// of them may close it.
TEST(CloseRules, TabAndTheWheelLeaveItRunningAnyOtherKeyOrButtonEndsIt) {
    SaverRun running;
    running.Show();
    for (const platform::Event& input : {Key(VK_TAB), Key(VK_TAB, kShiftKey), Plain(EventKind::MouseWheel)})
        running.Send(input);
    EXPECT_FALSE(running.Closed());

    for (const platform::Event& ending : {Key(VK_ESCAPE), Key(0x10), Key('A', kCtrlKey),
                                          Button(platform::MouseButton::Right)}) {
        // A new run for each input, because a run that is already closed could not show whether
        // the next input ends it.
        SaverRun run;
        run.Show();
        run.Send(ending);
        EXPECT_TRUE(run.Closed()) << "key " << ending.Key;
    }
}

}  // namespace
