/*
 * Exercises the helpers for coin texts, tweens, skins, clips and shakes on real engine objects. A
 * test makes an object, calls one helper, moves the harness on by a chosen time and reads the
 * component back. Language and time scale are static and shared by the tests, so the fixture puts
 * both back. Several tests stop the time scale to show that a helper runs on real time.
 */
#include <memory>
#include <string>

#include "FrameFixture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/GameExtension.h"
#include "game/frame/GameUtils.h"

namespace {

using game::GameExtension;
using game::GameUtils;

class GameExtensionTest : public game_tests::FrameFixture {
protected:
    void TearDown() override {
        engine::Device::systemLanguage = "English";
        engine::Time::timeScale = 1.0f;
        FrameFixture::TearDown();
    }
};

TEST_F(GameExtensionTest, CoinsAreGroupedInTheSystemLanguage) {
    struct Row {
        const char* language;
        int64_t coin;
        const char* text;
    };
    // Separators follow the language: 1000000 is 1,000,000 in English and 1.000.000 in Vietnamese.
    // In -12345 the sign takes no part in the grouping. INT64_MIN is included because its positive
    // counterpart does not fit in int64_t, so negating it first would overflow.
    const Row rows[] = {
        {"English", 0, "0"},
        {"English", 1000000, "1,000,000"},
        {"French", 999, "999"},
        {"English", -12345, "-12,345"},
        {"Vietnamese", 1000000, "1.000.000"},
        {"Vietnamese", 1234, "1.234"},
        {"English", INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const Row& row : rows) {
        engine::Device::systemLanguage = row.language;
        EXPECT_EQ(GameUtils::CoinToString(row.coin), row.text) << row.language << " " << row.coin;
    }
    EXPECT_EQ(GameUtils::GetLanguageString("Vietnamese"), "vi");
    // A language without a mapping of its own gets the English culture name.
    EXPECT_EQ(GameUtils::GetLanguageString("German"), "en-US");
}

TEST_F(GameExtensionTest, TheFillTweenIsClampedAndTargetsTheImage) {
    auto& object = engine::GameObject::Create("bar");
    auto* image = object.AddComponent<engine::Image>();
    // Ends outside the range 0 to 1 are pulled to the nearer limit: 1.4 gives 1 and -0.3 gives 0.
    // Each pass starts again from 0.5, and the step of 0.2 s outlasts the 0.1 s tween.
    for (auto [end, expected] : {std::pair{1.4f, 1.0f}, std::pair{-0.3f, 0.0f}}) {
        image->SetFillAmount(0.5f);
        GameExtension::DOFillAmount(*image, end, 0.1f);
        m_harness->Step(0.2);
        EXPECT_EQ(image->fillAmount(), expected);
    }
    image->SetFillAmount(0.5f);
    GameExtension::DOFillAmount(*image, 1.0f, 0.0f);
    m_harness->Frames(1);
    EXPECT_EQ(image->fillAmount(), 1.0f) << "a zero duration ends at the next update";
    image->SetFillAmount(0.2f);
    GameExtension::DOFillAmount(*image, 1.0f, 1.0f);
    // Killing by image finds exactly one tween: the running one is bound to the image, and the
    // finished ones no longer count.
    EXPECT_EQ(engine::Tweens::Kill(*image), 1);
}

TEST_F(GameExtensionTest, ScaleObjectStartsAtOnceAndRunsWhilePaused) {
    auto& object = engine::GameObject::Create("popup");
    // With game time stopped, the scale can only change if the helper uses unscaled time, as a
    // popup on a paused screen needs.
    engine::Time::timeScale = 0.0f;
    bool done = false;
    GameExtension::ScaleObject(object.transform(), 0.2f, 1.0f, 0.3f, 0.2f, [&] { done = true; });
    // Checked before any frame runs, so the start scale must be set by the call itself and the
    // object is never drawn at full size first.
    EXPECT_EQ(object.transform().localScale(), engine::Vector3(0.2f, 0.2f, 0.2f));
    m_harness->Step(0.19);
    EXPECT_EQ(object.transform().localScale().x, 0.2f) << "held during the delay";
    EXPECT_FALSE(done);
    // Brings the total to 0.54 s, just past the 0.5 s that delay and duration add up to.
    m_harness->Step(0.35);
    EXPECT_EQ(object.transform().localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(done);
}

TEST_F(GameExtensionTest, SpriteAlphaKeepsTheColour) {
    auto& object = engine::GameObject::Create("sprite");
    auto* sprite = object.AddComponent<engine::SpriteRenderer>();
    // Three different channel values, so a swapped or overwritten channel would show; only alpha
    // may go from 1 to 0.25.
    sprite->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    GameExtension::SetSpriteAlpha(*sprite, 0.25f);
    EXPECT_EQ(sprite->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
}

TEST_F(GameExtensionTest, MixedSkinsComposeCharacterThenWeapon) {
    auto data = std::make_shared<engine::SkeletonData>("soldier");
    data->AddBone({"root"});
    engine::SlotData body;
    body.name = "body";
    body.attachmentName = "body";
    engine::SlotData gun;
    gun.name = "gun";
    gun.attachmentName = "gun";
    const int bodySlot = data->AddSlot(body);
    const int gunSlot = data->AddSlot(gun);
    // Skin "3" fills only the body slot and both gun skins fill the same gun slot, so mixing has
    // to take one part from each.
    data->AddSkin("3").SetAttachment(bodySlot, "body", {"body-3"});
    data->AddSkin("gun_1").SetAttachment(gunSlot, "gun", {"rifle"});
    data->AddSkin("gun_2").SetAttachment(gunSlot, "gun", {"laser"});
    auto& object = engine::GameObject::Create("soldier");
    auto* skeleton = object.AddComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(skeleton->Initialize(data));

    GameExtension::SetMixSkin(*skeleton, "3", "gun_1");
    // The second mix must start from an empty skin or replace the first weapon: the result holds
    // two attachments, body-3 and laser, and no rifle.
    GameExtension::SetMixSkin(*skeleton, "3", "gun_2");
    const engine::Skin* skin = skeleton->skeleton()->skin();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->name(), "character-base");
    EXPECT_EQ(skin->size(), 2u) << "only the second weapon is left";
    ASSERT_NE(skin->GetAttachment(gunSlot, "gun"), nullptr);
    EXPECT_EQ(skin->GetAttachment(gunSlot, "gun")->name, "laser");

    GameExtension::SetSkin(*skeleton, "gun_1");
    EXPECT_EQ(skeleton->skeleton()->skin()->name(), "character-base");
    // The composed skin keeps its name but is built anew, so the body from the earlier mix is
    // gone.
    EXPECT_EQ(skeleton->skeleton()->skin()->GetAttachment(bodySlot, "body"), nullptr);
}

TEST_F(GameExtensionTest, APlayedClipCompletesInRealTimeAndALoopNever) {
    auto& object = engine::GameObject::Create("spin");
    auto* animation = object.AddComponent<engine::LegacyAnimation>();
    animation->AddClip(std::make_shared<engine::AnimationClip>("open", 0.5f, engine::ClipWrapMode::Once));
    animation->AddClip(std::make_shared<engine::AnimationClip>("idle", 0.5f, engine::ClipWrapMode::Loop));
    engine::Time::timeScale = 0.0f;
    // A negative value marks a clip that has not completed, as a measured duration cannot be below
    // zero.
    float openDone = -1.0f;
    bool loopDone = false;
    const float start = engine::Time::realtimeSinceStartup;
    animation->StartCoroutine(
        GameExtension::Play(*animation, "open", false, [&] { openDone = engine::Time::realtimeSinceStartup - start; }));
    m_harness->Step(0.45);
    EXPECT_LT(openDone, 0.0f);
    m_harness->Step(0.2);
    // The clip lasts 0.5 s and completion is noticed about one frame later, near 0.517 s. The
    // tolerance of one and a half frames accepts roughly 0.492 to 0.542 s.
    EXPECT_NEAR(openDone, 0.5f + 1.0f / 60.0f, 1.5f / 60.0f);

    animation->StartCoroutine(GameExtension::Play(*animation, "idle", false, [&] { loopDone = true; }));
    // Long enough for four rounds of the 0.5 s loop, none of which may count as completion.
    m_harness->Step(2.0);
    EXPECT_FALSE(loopDone);
}

TEST_F(GameExtensionTest, TheShakeWaitsForARestart) {
    auto& object = engine::GameObject::Create("hp-bar");
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({10.0f, 20.0f});
    engine::Sequence& shake = GameUtils::UIShake(*rect, 0.3f, 8.0f, 10, {0.2f, 0.2f, 0.0f});
    // Watches the sequence's lifetime, so the test can tell whether it still exists after
    // completing.
    engine::Ref<engine::Sequence> kept(shake);
    // Longer than the 0.3 s shake, so a sequence that started by itself would have finished by now
    // instead of waiting.
    m_harness->Step(0.5);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(10.0f, 20.0f));
    EXPECT_FALSE(shake.IsPlaying());
    shake.Restart();
    m_harness->Step(0.1);
    EXPECT_NE(rect->anchoredPosition(), engine::Vector2(10.0f, 20.0f));
    // Now 0.5 s after the restart, so the shake is over and both position and scale must be back
    // where they began, within rounding.
    m_harness->Step(0.4);
    EXPECT_TRUE(kept) << "kept after completion, for the next restart";
    EXPECT_NEAR(rect->anchoredPosition().x, 10.0f, 1e-3f);
    EXPECT_NEAR(object.transform().localScale().x, 1.0f, 1e-3f);
}

}  // namespace
