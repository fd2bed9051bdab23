/*
 * Changes how engine objects look or move on behalf of game code, keeping no state of its own. The
 * four skin setters all pass through Dress, which builds one combined skin and refreshes the
 * skeleton. The tween helpers hand back the running tween so callers can adjust it further. Play
 * is a coroutine that advances a clip by hand, frame by frame, and therefore checks again after
 * each wait that its target still exists.
 */
#include "game/frame/GameExtension.h"

#include <algorithm>

#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/LegacyClipState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Skin.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
constexpr const char* UI_SKIN = "new-skin";
constexpr const char* WORLD_SKIN = "character-base";
}  // namespace

// A missing part is logged and skipped while the other is still applied; if none is found, the
// skeleton gets an empty skin. A null `second` means there is no weapon part.
void GameExtension::Dress(engine::SkeletonComponent& component, const std::string& newSkin, const std::string& first,
                          const std::string* second) {
    engine::Skeleton* skeleton = component.skeleton();
    if (!skeleton) {
        engine::Log::Warning("GameExtension: '" + component.name() + "' has no skeleton to dress");
        return;
    }
    engine::Skin skin(newSkin);
    for (const std::string* name : {&first, second}) {
        if (!name) continue;
        if (const engine::Skin* part = skeleton->data().FindSkin(*name)) {
            skin.AddSkin(*part);
        } else {
            engine::Log::Warning("GameExtension: no skin '" + *name + "' on '" + component.name() + "'");
        }
    }
    skeleton->SetSkin(skin);
    // The reset clears attachments left by the previous skin, but it also undoes the animated
    // pose, so the animation state is applied again straight after.
    skeleton->SetSlotsToSetupPose();
    component.ApplyState();
}

void GameExtension::SetSkin(engine::SkeletonGraphic& skeleton, const std::string& skinName) {
    Dress(skeleton, UI_SKIN, skinName, nullptr);
}

void GameExtension::SetSkin(engine::SkeletonAnimation& skeleton, const std::string& skinName) {
    Dress(skeleton, WORLD_SKIN, skinName, nullptr);
}

void GameExtension::SetMixSkin(engine::SkeletonAnimation& skeleton, const std::string& skinName,
                               const std::string& weapon) {
    Dress(skeleton, WORLD_SKIN, skinName, &weapon);
}

// The UI version uses WORLD_SKIN as well; UI_SKIN serves the single-skin UI case alone.
void GameExtension::SetMixSkin(engine::SkeletonGraphic& skeleton, const std::string& skinName,
                               const std::string& weapon) {
    Dress(skeleton, WORLD_SKIN, skinName, &weapon);
}

engine::Tweener<float>& GameExtension::DOFillAmount(engine::Image& image, float endValue, float duration) {
    return engine::Tweens::ToProperty(image, &engine::Image::fillAmount, &engine::Image::SetFillAmount,
                                      std::clamp(endValue, 0.0f, 1.0f), duration);
}

engine::Tweener<engine::Vector3>& GameExtension::ScaleObject(engine::Transform& transform, float startValue,
                                                             float endValue, float duration, float delay,
                                                             std::function<void()> onCompleted) {
    // Set before the delay starts, so the object does not show its old scale while waiting.
    transform.SetLocalScale({startValue, startValue, startValue});
    auto& tween = engine::TransformTweens::DOScale(transform, endValue, duration);
    tween.SetDelay(delay).SetUpdate(true);
    if (onCompleted) tween.OnComplete(std::move(onCompleted));
    return tween;
}

engine::Routine GameExtension::Play(engine::Ref<engine::LegacyAnimation> animation, std::string clipName,
                                    bool useTimeScale, std::function<void()> onComplete) {
    engine::LegacyAnimation* player = animation.Get();
    if (!player) co_return;
    // On this path the component steps the clip itself, and `onComplete` is not called.
    if (useTimeScale) {
        player->Play(clipName);
        co_return;
    }
    engine::LegacyClipState* state = player->GetState(clipName);
    if (!state) {
        engine::Log::Warning("GameExtension: no clip '" + clipName + "' to play");
        co_return;
    }
    float progress = 0.0f;
    player->Play(clipName);
    // The clip is stepped here in real time; the component's own (scaled) stepping is held.
    state->speed = 0.0f;
    float last = engine::Time::realtimeSinceStartup;
    const float length = state->length();
    while (true) {
        // The component or clip may have gone during the wait, so both are fetched again; if
        // either is missing the routine ends without calling `onComplete`.
        player = animation.Get();
        state = player ? player->GetState(clipName) : nullptr;
        if (!state) co_return;
        const float now = engine::Time::realtimeSinceStartup;
        progress += now - last;
        last = now;
        // Half a second into a 2 second clip gives 0.25. A clip of zero length goes straight to
        // its end, which also avoids dividing by zero.
        state->SetNormalizedTime(length > 0.0f ? progress / length : 1.0f);
        player->Sample();
        // A looping clip starts over from 0 and never reaches `onComplete`; it runs until its
        // target disappears or the routine is stopped.
        if (progress >= length) {
            if (state->wrapMode != engine::ClipWrapMode::Loop) break;
            progress = 0.0f;
        }
        co_await engine::WaitEndOfFrame();
    }
    // Hands stepping back to the component at normal speed, whatever the speed was before.
    state->speed = 1.0f;
    co_await engine::WaitFrames(1);
    if (onComplete) onComplete();
}

void GameExtension::SetSpriteAlpha(engine::SpriteRenderer& sprite, float alpha) {
    sprite.SetColor(sprite.color().WithAlpha(alpha));
}

float GameExtension::ImageAlpha(const engine::Image& image) { return image.color().a; }

void GameExtension::SetImageAlpha(engine::Image& image, float alpha) { image.SetColor(image.color().WithAlpha(alpha)); }

engine::Tweener<float>& GameExtension::DOFade(engine::Image& image, float alpha, float duration) {
    return engine::Tweens::ToProperty(image, &ImageAlpha, &SetImageAlpha, alpha, duration);
}

void GameExtension::SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void GameExtension::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    SetActive(object.Get(), active);
}

}  // namespace game
