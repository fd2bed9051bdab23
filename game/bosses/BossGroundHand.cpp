/*
 * Runs the slam as a routine that waits, looks up its objects, then passes the hand from Raise to
 * Sink. Raise makes the copy and reports the length of its burst, which is how long
 * RaiseUnderPlayer sleeps before it calls Sink. Sink leaves the destruction to the animation's
 * completion callback, so the routine ends without waiting for the hand to go. Between these steps
 * the hand is held by a Ref, since it may be destroyed during a wait.
 */
#include "game/bosses/BossGroundHand.h"

#include <functional>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/SoundManager.h"

namespace game {

engine::Routine BossGroundHand::RaiseUnderPlayer(Slam slam) {
    if (slam.stopped()) co_return;
    co_await engine::WaitSeconds(slam.delay);
    // Resolved only after the delay: a raw pointer taken before the wait could outlast its object.
    const engine::GameObject* prefab = slam.prefab.Get();
    const Player* hero = slam.player.Get();
    if (slam.stopped() || !prefab || !hero) co_return;
    SoundManager::PlaySound("boss_landing");
    GameController::ShakeCamera();
    // The player's x is read now, not when the slam began, so moving during the delay moves the
    // spot where the hand comes up.
    const engine::Vector3 at = hero->transform().position();
    float length = 0.0f;
    engine::GameObject* hand = Raise(*prefab, slam.parent, {at.x, slam.groundY, at.z}, slam.burst, length);
    if (!hand) co_return;
    engine::Ref<engine::GameObject> kept(*hand);
    if (slam.hands) slam.hands->push_back(kept);
    co_await engine::WaitSeconds(length);

    if (slam.stopped() || !kept) co_return;
    Sink(kept, slam.sink, slam.linger);
    if (slam.hands) std::erase(*slam.hands, kept);
}

engine::GameObject* BossGroundHand::Raise(const engine::GameObject& prefab, engine::Transform* parent,
                                          engine::Vector3 at, const char* burst, float& length) {
    length = 0.0f;
    engine::GameObject* hand = engine::Instantiate(prefab);
    if (!hand) return nullptr;
    hand->SetActive(true);
    hand->transform().SetParent(parent, false);
    hand->transform().SetPosition(at);
    auto* skeleton = hand->GetComponent<engine::SkeletonAnimation>();
    if (!skeleton) return hand;
    // The animation state is used just below, so a skeleton that is not yet valid is initialized
    // first.
    if (!skeleton->valid()) skeleton->Initialize();
    if (engine::AnimationState* state = skeleton->state()) {
        if (engine::TrackEntry* entry = state->SetAnimation(0, burst, false)) length = entry->duration();
    }
    return hand;
}

void BossGroundHand::Sink(const engine::Ref<engine::GameObject>& hand, const char* sink, float linger) {
    engine::GameObject* go = hand.Get();
    if (!go) return;
    auto* skeleton = go->GetComponent<engine::SkeletonAnimation>();
    engine::AnimationState* state = skeleton ? skeleton->state() : nullptr;
    engine::TrackEntry* entry = state ? state->SetAnimation(0, sink, false) : nullptr;
    if (!entry) {
        engine::Destroy(go, linger);
        return;
    }
    // The callback needs its own Ref, because the `hand` parameter is only a reference and may be
    // gone when the animation completes.
    engine::Ref<engine::GameObject> kept = hand;
    entry->complete.AddCallback(go, std::function<void(engine::TrackEntry&)>([kept, linger](engine::TrackEntry&) {
                                    if (engine::GameObject* done = kept.Get()) engine::Destroy(done, linger);
                                }));
}

}  // namespace game
