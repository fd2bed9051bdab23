/*
 * Runs the in-level effect components one at a time on hand-built objects and checks what they
 * show, at which moment, and when their objects go. A test wires an effect's fields itself, starts
 * it by its own call or through a static GameController event, then moves time on with the harness
 * and reads the result. The times add up over a test, so an added step shifts the later checks.
 * Events and MainModel are static and outlive a test, so what a test leaves in them reaches the
 * next one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/anim/AnimationModule.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AnimationText.h"
#include "game/core/CoinEffect.h"
#include "game/core/DamageEffect.h"
#include "game/core/EffectDead.h"
#include "game/core/EffectRedScreen.h"
#include "game/core/ExplosionEffect.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/MainModel.h"

using namespace game;
using engine::Vector3;

namespace {

class InLevelEffectsTest : public ::testing::Test {
protected:
    // Coin totals are static; without the reset the coin test's exact 3 and 15 would depend on
    // which tests ran before.
    void SetUp() override { MainModel::ResetState(); }
    static engine::GameObject& At(const std::string& name, Vector3 position) {
        auto& object = engine::GameObject::Create(name);
        object.transform().SetPosition(position);
        return object;
    }

    // Declared before the log capture, so it is built first and destroyed last.
    engine::Harness harness;
    engine::LogCapture log;
};

}  // namespace

// The credited amount and the shown amount differ by a factor of five: Init(3) adds 3 to
// levelCoin, while the label reads "+15" and the coin event reports 15.
TEST_F(InLevelEffectsTest, ACoinEffectCreditsAtOnceShowsFiveFoldRisesFadesAndGoes) {
    engine::GameObject& level = At("level", {});
    engine::GameObject& monster = At("monster", {2, 1, 0});
    auto& label = engine::GameObject::Create("coin-effect", &monster.transform());
    label.SetActive(false);
    label.AddComponent<engine::TextMesh>();
    auto& icon = engine::GameObject::Create("coin", &label.transform());
    auto* iconSprite = icon.AddComponent<engine::SpriteRenderer>();
    auto* effect = label.AddComponent<CoinEffect>();
    int shown = -1;
    GameController::updateCoinAnimaEvent.AddCallback(&level, std::function<void(int)>([&](int c) { shown = c; }));

    effect->Init(3, level.transform());
    EXPECT_TRUE(label.activeSelf());
    EXPECT_EQ(effect->text()->text(), "+15");
    EXPECT_EQ(MainModel::levelCoin, 3) << "credited before any motion";
    EXPECT_EQ(shown, 15);
    EXPECT_EQ(label.transform().parent(), &level.transform()) << "it outlives the monster";
    // Destroying an object takes its children along, so the label survives this only because Init
    // has already moved it under the level.
    engine::Destroy(&monster);
    harness.Step(0.5);
    // The label started at the monster's height, y = 1, and has risen one unit after 0.5 s.
    EXPECT_NEAR(label.transform().position().y, 2.0f, 0.02f);
    engine::Ref<engine::GameObject> alive(label);
    // At 0.8 s the icon is partly faded; at 1.1 s the whole object is gone.
    harness.Step(0.3);
    EXPECT_LT(iconSprite->color().a, 1.0f);
    harness.Step(0.3);
    EXPECT_FALSE(alive) << "gone when the label has faded";
}

TEST_F(InLevelEffectsTest, ADamageNumberDriftsAwayFromThePlayerAndGoes) {
    engine::GameObject& playerObject = At("player", {0, 0, 0});
    playerObject.AddComponent<Player>();
    struct Case {
        float monsterX;
        bool right;
    };
    // The player stands at x = 0. The last case is the tie: with equal x the number drifts left.
    for (const Case c : {Case{2.0f, true}, Case{-2.0f, false}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.monsterX);
        engine::GameObject& monster = At("monster", {c.monsterX, 0, 0});
        engine::GameObject& number = At("number", {c.monsterX, 1, 0});
        auto* text = number.AddComponent<engine::TextMesh>();
        auto* effect = number.AddComponent<DamageEffect>();
        effect->m_textDamage = text;
        effect->Init(30, monster.transform());
        EXPECT_EQ(text->text(), "-30");
        harness.Step(0.45);
        EXPECT_FLOAT_EQ(number.transform().position().x, c.monsterX) << "it waits half a second";
        EXPECT_EQ(text->sortingOrder(), DamageEffect::SORTING_ORDER);
        const engine::Ref<engine::GameObject> alive(number);
        // 0.9 s in all, so about 0.4 s of drift after the half-second wait.
        harness.Step(0.45);
        const float dx = number.transform().position().x - c.monsterX;
        EXPECT_EQ(dx > 0.0f, c.right) << dx;
        // A number that never moved would pass the direction check in the two leftward cases; the
        // distance rules that out.
        EXPECT_GE(std::abs(dx), 0.4f);
        harness.Step(0.2);
        EXPECT_FALSE(alive);
        engine::Destroy(&monster);
    }
}

TEST_F(InLevelEffectsTest, TheRedScreenShowsBelowFortyPercentAndTurnsStrongBelowTen) {
    auto& overlay = engine::GameObject::Create("red-screen");
    auto* image = overlay.AddComponent<engine::Image>();
    auto* red = overlay.AddComponent<EffectRedScreen>();
    red->_img = image;
    red->_anim = overlay.AddComponent<AnimationText>();  // any behaviour stands in for the animation
    red->_spriteBloodLight = "blood-light";
    red->_spriteBloodStrong = "blood-strong";
    struct Case {
        float remain;
        bool shown;
        const char* sprite;
    };
    // Both limits are strict: 0.4 still hides the overlay and 0.1 still gets the light sprite. The
    // closing 0.5 checks that healing hides an overlay that was showing.
    for (const Case c : {Case{0.4f, false, ""}, Case{0.39f, true, "blood-light"}, Case{0.1f, true, "blood-light"},
                         Case{0.09f, true, "blood-strong"}, Case{0.5f, false, ""}}) {
        SCOPED_TRACE(c.remain);
        GameController::updateHealthEvent.Invoke(c.remain, c.remain >= 0.5f);
        EXPECT_EQ(image->enabled(), c.shown);
        EXPECT_EQ(red->_anim->enabled(), c.shown);
        if (c.shown) {
            EXPECT_EQ(image->sprite(), c.sprite);
        }
    }
    // The event is static, so a callback left behind would outlive the overlay it acts on. The
    // count is taken one frame after the destroy.
    engine::Destroy(&overlay);
    harness.Frames(1);
    EXPECT_EQ(GameController::updateHealthEvent.Count(), 0u);
}

// The whole text is set at once and revealed by raising maxVisibleCharacters. "new wave" has 8
// characters, so at 0.05 s each it is complete after 0.4 s.
TEST_F(InLevelEffectsTest, TheTypewriterShowsACharacterEveryTwentiethOfASecond) {
    auto& board = engine::GameObject::Create("notice");
    auto* label = board.AddComponent<engine::Text>();
    auto* writer = board.AddComponent<AnimationText>();
    writer->m_textLabel = label;
    writer->WritingTextEffect();
    EXPECT_EQ(label->text(), "new wave");
    EXPECT_EQ(label->maxVisibleCharacters(), 0);
    harness.Frame(0.06f);
    EXPECT_EQ(label->maxVisibleCharacters(), 1);
    // 0.36 s in all, enough for 7 characters; the next step brings it to 0.41 s and the eighth.
    harness.Step(0.3);
    EXPECT_LT(label->maxVisibleCharacters(), 8);
    harness.Step(0.05);
    EXPECT_EQ(label->maxVisibleCharacters(), 8) << "complete after 0.4 s";

    // Writing again starts the count over from 0, and with no characters to reveal it stays there.
    writer->m_textData = "";
    writer->WritingTextEffect();
    EXPECT_EQ(label->text(), "");
    harness.Step(0.2);
    EXPECT_EQ(label->maxVisibleCharacters(), 0);
}

TEST_F(InLevelEffectsTest, TheDeathEffectCallsBackOnlyWhenItsAnimationCompletes) {
    engine::AnimationModule::RegisterComponents();
    for (bool interrupted : {false, true}) {
        SCOPED_TRACE(interrupted);
        auto& object = engine::GameObject::Create("effect-dead");
        auto* spine = object.AddComponent<engine::SkeletonAnimation>();
        spine->m_skeletonDataName = "effects";
        spine->m_animationName = "dead";
        spine->m_loop = false;
        spine->Initialize(true);
        auto* effect = object.AddComponent<EffectDead>();
        int calls = 0;
        effect->onComplete.AddCallback(&object, std::function<void()>([&] { ++calls; }));
        const engine::Ref<engine::GameObject> alive(object);
        harness.Frames(2);
        // Clearing the track stops the animation without completing it, so the effect neither
        // calls back nor destroys its object.
        if (interrupted) spine->state()->ClearTrack(0);
        harness.Step(1.0);
        EXPECT_EQ(calls, interrupted ? 0 : 1);
        EXPECT_EQ(static_cast<bool>(alive), interrupted);
        // The interrupted object never removes itself. It has to go before the next pass, because
        // its callback holds this pass's counter by reference.
        if (alive) engine::Destroy(alive.Get());
        harness.Frames(1);
    }
}

// Children inherit their parent's scale, so the grandchild must keep its own at one: scaled as
// well, it would end up at -1.5 * -1.5 = 2.25 in x, too large and no longer mirrored.
TEST_F(InLevelEffectsTest, AnExplosionScalesItsDirectChildren) {
    auto& boom = engine::GameObject::Create("explosion");
    auto& a = engine::GameObject::Create("a", &boom.transform());
    auto& b = engine::GameObject::Create("b", &boom.transform());
    auto& deep = engine::GameObject::Create("deep", &a.transform());
    boom.AddComponent<ExplosionEffect>()->Init({-1.5f, 1.5f, 1});
    EXPECT_EQ(a.transform().localScale(), Vector3(-1.5f, 1.5f, 1));
    EXPECT_EQ(b.transform().localScale(), Vector3(-1.5f, 1.5f, 1));
    EXPECT_EQ(deep.transform().localScale(), Vector3::one());
}
