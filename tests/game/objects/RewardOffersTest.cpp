/*
 * Places reward stands in a level, moves the player into them and checks what reaches the hubs.
 * The fixture subscribes to the hub events and turns each into a text line in `grants`, so a test
 * compares one list instead of many callbacks. The usual order is to spawn the player, make the
 * stand away from him, run a few frames so it sets itself up, then `Walk` into it and run frames
 * so the contact is handled. Stands and pick-ups can destroy themselves during those frames, so
 * tests hold them through `engine::Ref` and check the reference. The later tests cover pick-ups
 * collected by a tap or a countdown through `AdsCollectionHelper`.
 */
#include <map>
#include <string>
#include <vector>

#include "RealPlayerSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/MainController.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/objects/ObjectAds.h"
#include "game/objects/ObjectAdsCombo.h"
#include "game/objects/ObjectAdsSkin.h"
#include "game/objects/ObjectAdsTeam.h"
#include "game/objects/ObjectAdsWeapon.h"
#include "game/objects/ObjectDemoWeapon.h"
#include "game/services/AdsCollectionHelper.h"

using namespace game;
using namespace objects_test;

namespace {

/// Offer stands from their shipped prefabs, taken by the shipped player on real physics, with
/// what they hand to the home hub, the gameplay hub and the auto-fire hub written down.
class RewardOffersTest : public RealPlayerTest {
public:
    // Both swap flags are static and would carry over from an earlier test, so they are cleared
    // before anything is built. The listeners only append text, which means the order of lines in
    // `grants` is the order in which the events were raised.
    RewardOffersTest() {
        MainModel::buttonSwap1 = MainModel::buttonSwap2 = false;
        On(MainController::updateHeartEvent,
           [this](int total, MainController::Position) { Log("hearts " + std::to_string(total)); });
        On(GameController::activeMagnetEvent, [this] { Log("magnet"); });
        On(GameController::changedSkinEvent, [this] { Log("skin effect"); });
        // The first argument is dropped here and in the weapon listener, so a wrong value there
        // would not fail a test.
        On(MainController::changeSkinEvent, [this](int, int skin) { Log("try skin " + std::to_string(skin)); });
        On(MainController::changeWeaponEvent, [this](int, int w) { Log("try weapon " + std::to_string(w)); });
        On(MainController::tryTeamEvent, [this](int team) { Log("try team " + std::to_string(team)); });
        On(MainController::swapMainCharacterEvent,
           [this](int skin, int weapon) { Log("swap " + std::to_string(skin) + " " + std::to_string(weapon)); });
        // `std::to_string` on a float prints six decimals, so a value of 0.25 appears as
        // "0.250000" in the expected lines.
        On(AutoFireController::OnUpdateBoosterEffect, [this](const AutoFireController::BoosterValues& values) {
            for (const auto& [type, value] : values)
                Log("booster " + std::to_string(static_cast<int>(type)) + " " + std::to_string(value));
        });
    }
    // The auto-fire config is static; emptying it keeps the booster set up by one test out of the
    // next.
    ~RewardOffersTest() override { AutoFireModel::config = {}; }

    void Log(const std::string& line) { grants.push_back(line); }
    // Teleports instead of walking: the player keeps his height and only x changes, so nothing
    // between the two places is touched. The two frames give physics time to report the zones he
    // left and entered.
    void Walk(float x) {
        MoveTo(player->gameObject(), {x, player->transform().position().y});
        Frames(2);
    }
    static std::string Label(const engine::Component& stand, const std::string& child = "label") {
        engine::Transform* t = stand.transform().Find(child);
        auto* text = t ? t->gameObject().GetComponent<engine::TextMesh>() : nullptr;
        return text ? text->text() : "<none>";
    }
    /// Demonstration bullets flying under the effect layer.
    std::vector<engine::GameObject*> Bullets() const {
        // `rfind(prefix, 0) == 0` is a starts-with test, so names with a suffix after
        // "bullet-look" count too. The result follows child order, which the volley test uses to
        // read the first and last bullet of a fan.
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < effects->transform().childCount(); ++i) {
            engine::GameObject& child = effects->transform().GetChild(i)->gameObject();
            if (child.name.rfind("bullet-look", 0) == 0) out.push_back(&child);
        }
        return out;
    }
    // Counts sources that hold the claim clip, whether or not they are still playing. An absolute
    // number therefore means little; callers take a count before the claim and compare afterwards.
    static int ClaimSounds() {
        int n = 0;
        for (auto* source : engine::GameObject::FindObjectsOfType<engine::AudioSource>())
            n += source->clip && source->clip->name == "collect-item";
        return n;
    }

    std::vector<std::string> grants;
};

// One player goes through the whole table, so each round resets the state the stands read or
// change: hearts, swap flag, mode and `grants`. Comparing the full list checks both that the
// reward arrives and that nothing else is raised beside it.
TEST_F(RewardOffersTest, EachStandGrantsItsRewardOnceWhenThePlayerWalksIn) {
    struct Case {
        const char* prefab;
        bool teamSwap;
        bool autoFire;
        const char* label;  // the stand's label at its first frame
        std::vector<std::string> grants;
    };
    // The same prefab appears twice where its grant depends on state. With the team flag set,
    // skin, combo and weapon stands raise one swap event in place of the "try" events, with -1 for
    // the part the stand does not offer: a skin alone gives "swap 2 -1", a weapon alone "swap -1
    // 5". The booster stand outside auto-fire grants nothing, yet must still vanish and play its
    // sound.
    const Case cases[] = {
        {"object-ads-heart", false, false, "+1", {"hearts 6"}},
        {"object-ads-magnet", false, false, "+1", {"magnet"}},
        {"object-ads-booster", false, false, "", {}},
        {"object-ads-booster", false, true, "", {"booster 0 0.250000"}},
        {"object-ads-skin", false, false, "<none>", {"skin effect", "try skin 2"}},
        {"object-ads-skin", true, false, "<none>", {"swap 2 -1"}},
        {"object-ads-combo", false, false, "DPS: 90", {"skin effect", "try skin 3", "try weapon 5"}},
        {"object-ads-combo", true, false, "DPS: 90", {"swap 3 5"}},
        {"object-ads-weapon", false, false, "DPS: 90", {"try weapon 5"}},
        {"object-ads-weapon", true, false, "DPS: 90", {"swap -1 5"}},
        {"object-ads-team", false, false, "<none>", {"try team 1"}},
    };
    // One booster entry leaves the stand a single possible choice, so the expected line is fixed.
    // It prints as "booster 0 0.250000": the enum value, then `fromPercent`.
    AutoFireModel::config.boosters = {BoosterData{}};
    AutoFireModel::config.boosters[0].booster = BoosterType::DamageUp;
    AutoFireModel::config.boosters[0].fromPercent = 0.25f;
    SpawnPlayer(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefab) + (c.teamSwap ? " with a team" : "") + (c.autoFire ? " in auto-fire" : ""));
        MainModel::totalHeart = 5;
        MainModel::buttonSwap1 = c.teamSwap;
        MainModel::modePlaying = c.autoFire ? ModeType::AutoFire : ModeType::Normal;
        grants.clear();
        engine::GameObject& stand = Make(c.prefab, {6, -0.5f});
        // The stand destroys itself when taken, so its plain reference must not be used after the
        // walk; the `Ref` can still be tested.
        engine::Ref<engine::GameObject> ref(stand);
        Frames(5);
        // `Label` needs some component to start from. The stands carry different classes, but each
        // has a transform, so that serves for the whole table.
        EXPECT_EQ(Label(*stand.GetComponent<engine::Transform>()), c.label);
        // Taken just before the walk, because sources from earlier rounds may still exist.
        const int sounds = ClaimSounds();
        Walk(6);
        Frames(1);
        EXPECT_EQ(grants, c.grants);
        EXPECT_FALSE(ref) << "the stand goes once taken";
        EXPECT_EQ(ClaimSounds(), sounds + 1) << "its claim sound plays";
        // Moves the player away from x = 6, so the next stand is not created on top of him and his
        // next entry is a fresh contact.
        Walk(0);
    }
}

// The label shows five times what is added: 3 coins read as "+15". The `Ref` to the rising text is
// taken up front because `offer` is gone once the stand is claimed, while the text goes on with
// its own animation.
TEST_F(RewardOffersTest, ACoinStandAddsItsCoinsAndRaisesTheirFivefoldLabel) {
    SpawnPlayer(0);
    engine::GameObject& stand = Make("object-ads-coin", {6, -0.5f});
    auto* offer = stand.GetComponent<ObjectAds>();
    engine::Ref<engine::GameObject> rising(*offer->m_textCointEffect);
    Frames(5);
    EXPECT_EQ(Label(*offer), "+15");
    const int coins = MainModel::levelCoin;
    Walk(6);
    EXPECT_EQ(MainModel::levelCoin, coins + 3);
    ASSERT_TRUE(rising) << "the rising label outlives the stand";
    EXPECT_EQ(rising->GetComponent<engine::TextMesh>()->text(), "+15");
    EXPECT_TRUE(rising->activeSelf());
    // By 0.55 s the text has climbed 1.5 units from the stand's height, from -0.5 to 1.0. The next
    // 0.6 s, 1.15 s in total, take it past the end of its fade.
    Step(0.55);
    EXPECT_NEAR(rising->transform().position().y, -0.5f + 1.5f, 0.05f);
    Step(0.6);
    EXPECT_FALSE(rising) << "gone after its fade";
}

// A second body with the player tag and a `Player` component enters beside the first. Both are
// moved before any frame runs, so both contacts fall into the same step, before a destroyed stand
// could have disappeared. Starting from 0 hearts, a double grant would show as a second line,
// "hearts 2".
TEST_F(RewardOffersTest, TwoPlayerCollidersInOneStepGrantOnce) {
    SpawnPlayer(0);
    engine::GameObject& second = PlaceBody("second-body", "Player", {20, -0.8f}, {0.8f, 1.3f});
    second.AddComponent<Player>();
    engine::GameObject& stand = Make("object-ads-heart", {6, -0.5f});
    Frames(5);
    MainModel::totalHeart = 0;
    MoveTo(player->gameObject(), {6, player->transform().position().y});
    MoveTo(second, {6.2f, -0.8f});
    Frames(2);
    EXPECT_EQ(grants, std::vector<std::string>{"hearts 1"});
    EXPECT_EQ(engine::GameObject::FindObjectOfType<ObjectAds>(), nullptr);
    (void)stand;
}

// The stand is switched off while its id is changed, so it comes back on with 999 already set. On
// this stand `m_skin` carries a weapon id, as the "try weapon 999" line shows. An id without a
// record affects only the label and the demonstration; the id is still passed on.
TEST_F(RewardOffersTest, AWeaponWithNoRecordShowsNoDemoAndAnEmptyLabelButIsStillLent) {
    SpawnPlayer(0);
    engine::GameObject& stand = Make("object-ads-weapon", {6, -0.5f});
    stand.SetActive(false);
    auto* offer = stand.GetComponent<ObjectAdsWeapon>();
    offer->m_skin = 999;
    stand.SetActive(true);
    Frames(5);
    EXPECT_EQ(Label(*offer), "");
    ObjectDemoWeapon& demo = *offer->m_demoWeapon;
    EXPECT_FALSE(demo.gameObject().activeSelf()) << "nothing to demonstrate";
    Walk(6);
    EXPECT_EQ(grants, std::vector<std::string>{"try weapon 999"});
}

// The step between rays is angle / (rays - 1): 5 rays over 40 degrees give 40 / 4 = 10, so 20 down
// to -20. With one ray that divisor would be zero, so one ray, and likewise zero rays, gives a
// single straight shot at 0.
TEST_F(RewardOffersTest, VolleysFanFromHalfTheAngleDownToMinusHalf) {
    struct Case {
        int rays;
        float angle;
        std::vector<float> angles;
    };
    const Case cases[] = {{5, 40, {20, 10, 0, -10, -20}}, {1, 40, {0}}, {0, 30, {0}}, {2, 30, {15, -15}}};
    for (const Case& c : cases) EXPECT_EQ(ObjectDemoWeapon::VolleyAngles(c.rays, c.angle), c.angles) << c.rays;
}

// Walks through the demonstration's states: idle, weapon fading in, firing, stopped by an exit,
// started again by an entry. The stop reacts to whatever collider leaves, while the start needs
// the player, so a passing crate silences the demo even with the player still inside.
TEST_F(RewardOffersTest, TheDemoFiresWhileThePlayerIsInsideAndStopsWhenAnyColliderLeaves) {
    // The record is copied by value because the later `push_back` may move the vector's storage
    // and would leave a reference dangling.
    WeaponInfo fan = *config->games.GetWeapon(5);
    fan.rays = 3;
    fan.angle = 30;
    fan.fireSpeed = 2;
    fan.moveSpeed = 6;
    config->games.weapons.push_back(fan);
    // Removes the shipped record with id 5 and keeps the altered copy, told apart by its three
    // rays. Otherwise a lookup by id could still find the shipped one.
    std::erase_if(config->games.weapons, [&](const WeaponInfo& w) { return w.id == 5 && w.rays != 3; });
    SpawnPlayer(0);
    engine::GameObject& stand = Make("object-ads-weapon", {-6, -0.5f});
    ObjectDemoWeapon& demo = *stand.GetComponent<ObjectAdsWeapon>()->m_demoWeapon;
    Frames(3);
    EXPECT_TRUE(demo.gameObject().activeSelf());
    // The firing zone sits at the demo's own position, which need not be the stand's x, so the
    // walks aim at this value.
    const float zoneX = demo.transform().position().x;
    Walk(zoneX);
    EXPECT_FALSE(demo.firing()) << "first the weapon fades in";
    Step(demo.m_duration + 0.1f);
    EXPECT_TRUE(demo.firing());
    std::vector<engine::GameObject*> bullets = Bullets();
    ASSERT_EQ(bullets.size(), 3u) << "one volley of three";
    // Three rays over 30 degrees are 15, 0 and -15; checking the first and last bullet fixes both
    // the spread and its order.
    EXPECT_FLOAT_EQ(bullets[0]->transform().localRotationZ(), 15.0f);
    EXPECT_FLOAT_EQ(bullets[2]->transform().localRotationZ(), -15.0f);
    // At a `fireSpeed` of 2 the gap between volleys is 1 / 2 = 0.5 s, so this step brings exactly
    // one more volley: 3 + 3 = 6 bullets.
    Step(0.5);
    EXPECT_EQ(Bullets().size(), 6u) << "the next volley after 1 / fireSpeed, the first still flying";

    // A box passing through the zone leaves it: the demo stops although the player stays.
    engine::GameObject& box = PlaceBody("crate", "object-box", {zoneX + 0.5f, -0.8f}, {0.5f, 0.5f});
    Frames(2);
    MoveTo(box, {zoneX + 20, -0.8f});
    Frames(2);
    EXPECT_FALSE(demo.firing());
    Step(1.0);
    EXPECT_FALSE(demo.firing()) << "only a player entering starts it again";
    // Leaving and coming back produces the fresh player entry that restarts the demo, which then
    // fades in again before it fires.
    Walk(zoneX + 10);
    Walk(zoneX);
    Step(demo.m_duration + 0.1f);
    EXPECT_TRUE(demo.firing());
}

// Both values act as divisors or rates, so zero could lead to endless waits or positions that are
// not finite. The test expects defaults in their place and a single warning for the two replaced
// values together.
TEST_F(RewardOffersTest, AZeroFireRateOrSpeedIsReplacedNotDividedBy) {
    engine::LogCapture capture;
    for (WeaponInfo& w : config->games.weapons) {
        if (w.id != 5) continue;
        w.fireSpeed = 0;
        w.moveSpeed = 0;
        w.range = 40;
    }
    SpawnPlayer(0);
    engine::GameObject& stand = Make("object-ads-weapon", {-6, -0.5f});
    ObjectDemoWeapon& demo = *stand.GetComponent<ObjectAdsWeapon>()->m_demoWeapon;
    Frames(3);
    Walk(demo.transform().position().x);
    Step(demo.m_duration + 0.1f);
    ASSERT_TRUE(demo.firing());
    int warnings = 0;
    // Adds 1 for each entry that names the class, so messages from other code captured meanwhile
    // do not disturb the count.
    for (const auto& entry : capture.Entries()) warnings += entry.message.find("ObjectDemoWeapon") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    const size_t first = Bullets().size();
    EXPECT_GT(first, 0u);
    // One default interval plus a small margin lets exactly one more volley out. The doubled count
    // also needs the first volley to be flying still.
    Step(1.0 / WeaponInfo::DEFAULT_FIRE_SPEED + 0.05);
    EXPECT_EQ(Bullets().size(), 2 * first) << "volleys at the default rate";
    for (engine::GameObject* bullet : Bullets()) {
        const engine::Vector3 at = bullet->transform().position();
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
    }
}

// ---- Ad pick-ups ---------------------------------------------------------------------------------

TEST_F(RewardOffersTest, AClickPickUpShowsItsButtonNearThePlayerAndATapCollects) {
    SpawnPlayer(0);
    engine::GameObject& stand = Make("object-ads-heart-click", {6, -0.5f});
    engine::Ref<engine::GameObject> standRef(stand);
    // The helper has to be looked up before the first frames run: after them it hangs under the
    // level and `Find` on the stand would no longer reach it. Since it is then no child of the
    // stand, its removal is checked through a separate `Ref`.
    AdsCollectionHelper& helper =
        *stand.transform().Find("ads-collect")->gameObject().GetComponent<AdsCollectionHelper>();
    engine::Ref<engine::GameObject> helperRef(helper.gameObject());
    Frames(2);
    EXPECT_EQ(helper.transform().parent(), &level->transform()) << "it stands beside the offer";
    engine::Transform& button = helper.m_buttonAds->transform();
    EXPECT_TRUE(helper.m_canvas->gameObject().activeSelf());
    // The canvas is active from the start; the button is hidden by its zero scale alone, which
    // then grows to 1 when the player comes near.
    EXPECT_FLOAT_EQ(button.localScale().x, 0.0f);
    MainModel::totalHeart = 0;
    Walk(6);
    EXPECT_TRUE(grants.empty()) << "the stand itself has no zone: walking in only shows the button";
    Step(0.6);
    EXPECT_NEAR(button.localScale().x, 1.0f, 1e-3f);
    Walk(12);
    // A short step on purpose: the tap has to land in the middle of the shrinking, with the scale
    // strictly between 0 and 1.
    Step(0.1);
    EXPECT_LT(button.localScale().x, 1.0f) << "shrinking after the player left";
    EXPECT_GT(button.localScale().x, 0.0f);
    helper.CollectOnClick();
    EXPECT_EQ(grants, std::vector<std::string>{"hearts 1"}) << "a tap while it shrinks still collects";
    Frames(1);
    EXPECT_FALSE(standRef);
    EXPECT_FALSE(helperRef);
}

TEST_F(RewardOffersTest, ACooldownPickUpCountsDownWhileThePlayerStays) {
    SpawnPlayer(0);
    engine::GameObject& stand = Make("object-ads-heart-cooldown", {6, -0.5f});
    AdsCollectionHelper& helper =
        *stand.transform().Find("ads-collect")->gameObject().GetComponent<AdsCollectionHelper>();
    engine::Ref<engine::GameObject> helperRef(helper.gameObject());
    Frames(2);
    EXPECT_TRUE(helper.m_effect->activeSelf());
    engine::Text& line = *helper.m_cooldownText;
    MainModel::totalHeart = 5;
    Walk(6);
    EXPECT_TRUE(line.gameObject().activeSelf());
    EXPECT_EQ(line.text(), "Rewarded ads starts in 3 seconds");
    Step(1.0);
    EXPECT_EQ(line.text(), "Rewarded ads starts in 2 seconds");
    Walk(12);
    EXPECT_FALSE(line.gameObject().activeSelf()) << "leaving stops the countdown";
    Step(3.0);
    EXPECT_TRUE(grants.empty());
    Walk(6);
    EXPECT_EQ(line.text(), "Rewarded ads starts in 3 seconds") << "re-entering starts again from the full time";
    // The 2.9 s stay just below the full 3 s and the following 0.2 s cross it. Had the second
    // visit resumed the first countdown, the reward would already have come in the first part.
    Step(2.9);
    EXPECT_TRUE(grants.empty());
    Step(0.2);
    EXPECT_EQ(grants, std::vector<std::string>{"hearts 6"});
    Frames(1);
    EXPECT_FALSE(helperRef);
}

TEST_F(RewardOffersTest, CountdownLinesUseTheShortestNumberAndZeroCollectsAtOnce) {
    EXPECT_EQ(AdsCollectionHelper::CountdownText(3.0f), "Rewarded ads starts in 3 seconds");
    EXPECT_EQ(AdsCollectionHelper::CountdownText(1.5f), "Rewarded ads starts in 1.5 seconds");
    EXPECT_EQ(AdsCollectionHelper::CountdownText(0.1f), "Rewarded ads starts in 0.1 seconds");

    SpawnPlayer(0);
    engine::GameObject& stand = Make("object-ads-heart-cooldown", {6, -0.5f});
    AdsCollectionHelper& helper =
        *stand.transform().Find("ads-collect")->gameObject().GetComponent<AdsCollectionHelper>();
    // Set before the first frames, so the player's entry already meets a countdown of zero.
    helper.m_timeCooldown = 0;
    engine::Ref<engine::Text> line(*helper.m_cooldownText);
    std::string shownWhenCollected = "<not collected>";
    // Reads the countdown line at the moment of the grant, because the helper may be gone
    // afterwards. The start value "<not collected>" separates "never called" from "called with an
    // empty line".
    On(MainController::updateHeartEvent,
       [&](int, MainController::Position) { shownWhenCollected = line ? line->text() : "<gone>"; });
    Frames(2);
    MainModel::totalHeart = 0;
    Walk(6);
    EXPECT_EQ(grants, std::vector<std::string>{"hearts 1"}) << "collected on entering";
    EXPECT_EQ(shownWhenCollected, "") << "no number was shown";
}

// The message names the operation to run on the offer. Only "CollectReward" gets through; another
// name, even a lifecycle one such as "OnDestroy", or an empty one ends in a warning, with neither
// a grant nor an error.
TEST_F(RewardOffersTest, APickUpSendsOnlyAnOperationTheOfferAnswers) {
    struct Case {
        const char* message;
        bool keepParent;
        bool granted;
        int warnings;
    };
    const Case cases[] = {
        {"CollectReward", false, true, 0},
        {"OnDestroy", false, false, 1},
        {"Grant", true, false, 1},
        {"", false, false, 1},
    };
    SpawnPlayer(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        engine::LogCapture capture;
        grants.clear();
        engine::GameObject& stand = Make("object-ads-heart-click", {6, -0.5f});
        engine::Ref<engine::GameObject> standRef(stand);
        AdsCollectionHelper& helper =
            *stand.transform().Find("ads-collect")->gameObject().GetComponent<AdsCollectionHelper>();
        helper.m_message = c.message;
        helper.m_keepParent = c.keepParent;
        engine::Ref<engine::GameObject> helperRef(helper.gameObject());
        Frames(2);
        helper.CollectOnClick();
        // The second call comes before a frame has run, so the helper still exists. It must do
        // nothing: a repeated attempt would show as a second warning in the refused cases.
        helper.CollectOnClick();
        Frames(1);
        EXPECT_EQ(!grants.empty(), c.granted);
        EXPECT_EQ(capture.Count(engine::LogType::Warning), c.warnings);
        EXPECT_EQ(capture.Count(engine::LogType::Error), 0);
        // The order of the operands matters: `helper` may be read only while `helperRef` says it
        // is alive.
        EXPECT_TRUE(!helperRef || helper.m_collected);
        EXPECT_EQ(static_cast<bool>(helperRef), c.keepParent) << "kept only with m_keepParent";
        // A refused message can leave the stand behind and `m_keepParent` leaves the helper, so
        // both are removed here to keep them out of the next round.
        if (standRef) engine::Destroy(standRef.Get());
        if (helperRef) engine::Destroy(helperRef.Get());
        Frames(1);
    }
}

}  // namespace
