/*
 * Places exits around the player's start and checks which way he faces when he appears. Every case
 * runs through the same test: exits are placed first, the player is spawned at x 0, and his
 * direction is read at once and again after five frames.
 */
#include <string>
#include <vector>

#include "ShippedPlayerSupport.h"

using namespace game;
using namespace objects_test;

namespace {

struct PlacedExit {
    std::string address;
    float x;
    bool active = true;
};

struct FacingCase {
    std::string name;
    std::vector<PlacedExit> exits;
    // 1 faces right and -1 left, so an exit at x -8 that is found gives -1.
    int facing;
};

// GoogleTest finds this by argument type and prints the case's name in failures instead of its raw
// bytes.
void PrintTo(const FacingCase& c, std::ostream* out) { *out << c.name; }

/// The shipped player starts at x 0 among the shipped exits of the case.
class ExitFacingTest : public ShippedPlayerTest, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(ExitFacingTest, PlayerStartsFacingTheFirstExit) {
    for (const PlacedExit& exit : GetParam().exits)
        Place(exit.address, {exit.x, GROUND_TOP + 1.0f}).SetActive(exit.active);
    Player& player = SpawnPlayer(0);
    EXPECT_EQ(player.Direction(), GetParam().facing);
    Frames(5);
    EXPECT_EQ(player.Direction(), GetParam().facing) << "nothing turns him back while he stands";
}

// Kind decides, not distance or placement: with a helicopter at -12, a keyed exit at -8 and a door
// at 8, the door wins and he faces 1.
INSTANTIATE_TEST_SUITE_P(
    Exits, ExitFacingTest,
    ::testing::Values(
        FacingCase{"NoExitKeepsTheTemplatesFacing", {}, 1}, FacingCase{"DoorBehind", {{"home", -8}}, -1},
        FacingCase{"DoorAhead", {{"home", 8}}, 1}, FacingCase{"KeyedExitBehind", {{"home-keyed", -8}}, -1},
        FacingCase{"HelicopterBehind", {{"helicopter-exit", -8}}, -1},
        FacingCase{"DoorBeforeKeyedAndHelicopter", {{"helicopter-exit", -12}, {"home-keyed", -8}, {"home", 8}}, 1},
        FacingCase{"KeyedBeforeHelicopter", {{"helicopter-exit", 12}, {"home-keyed", -8}}, -1},
        FacingCase{"AnInactiveDoorIsNotFound", {{"home", -8, false}, {"home-keyed", 8}}, 1},
        FacingCase{"TheLightExitIsNoneOfThem", {{"home-light", -8}}, 1}),
    [](const ::testing::TestParamInfo<FacingCase>& info) { return info.param.name; });

}  // namespace
