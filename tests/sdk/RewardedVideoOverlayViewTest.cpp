/*
 * Checks that the view follows the shared RewardedVideoOverlay: its panel appears, changes its
 * label and disappears on the frame after the overlay changes.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "sdk/ads/RewardedVideoOverlay.h"
#include "sdk/ads/RewardedVideoOverlayView.h"

TEST(RewardedVideoOverlayViewTest, ShowsAVideoAndItsCountdownWhileItPlays) {
    engine::Harness harness;
    auto* view = engine::GameObject::Create("overlay").AddComponent<sdk::RewardedVideoOverlayView>();
    // The panel must exist as soon as the component is added; the first frame then leaves it
    // hidden, as no video is playing.
    ASSERT_NE(view->panel(), nullptr);
    harness.Frames(1);
    EXPECT_FALSE(view->panel()->activeSelf());

    sdk::RewardedVideoOverlay& video = sdk::RewardedVideoOverlay::Shared();
    bool rewarded = false, closed = false;
    video.Show(
        "DAILY_X2", 3.0, true, [&] { rewarded = true; }, [&] { closed = true; });
    harness.Frames(1);
    EXPECT_TRUE(view->panel()->activeSelf());
    EXPECT_EQ(view->label()->text(), "Video ad\nReward in 3")
        << "the placement name is the ad network's, not the player's";

    // Uses up all 3 seconds at once, so the label skips 2 and 1.
    video.Advance(3.0);
    harness.Frames(1);
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(view->label()->text(), "Reward granted");

    video.Close();
    harness.Frames(1);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(view->panel()->activeSelf());
}
