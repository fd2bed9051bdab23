/*
 * Pays out coins and plays the label that shows them. Both entry points go through SetUp, which
 * finds the parts, places the object under its parent and credits the coins, and then through
 * Rise, which chains the move, the fades and the object's destruction. The credit does not depend
 * on the animation, so an effect cut short loses no coins. The chained callbacks hold a Ref
 * instead of a bare pointer, because the object can be gone before a tween completes.
 */
#include "game/core/CoinEffect.h"

#include <string>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"

namespace game {

namespace {

// Tweens alpha alone: the setter rereads the current colour at each step, so a change made to red,
// green or blue during the fade is kept.
engine::Tweener<float>& FadeTo(engine::SpriteRenderer& sprite, float alpha, float seconds) {
    return engine::Tweens::ToProperty(
        sprite, [](engine::SpriteRenderer& s) { return s.color().a; },
        [](engine::SpriteRenderer& s, float a) {
            engine::Color c = s.color();
            c.a = a;
            s.SetColor(c);
        },
        alpha, seconds);
}

engine::Tweener<float>& FadeTo(engine::TextMesh& text, float alpha, float seconds) {
    return engine::Tweens::ToProperty(
        text, [](engine::TextMesh& t) { return t.color().a; },
        [](engine::TextMesh& t, float a) {
            engine::Color c = t.color();
            c.a = a;
            t.SetColor(c);
        },
        alpha, seconds);
}

}  // namespace

engine::TextMesh* CoinEffect::text() const { return m_text.Get(); }

void CoinEffect::Init(int coin, engine::Transform& parent) {
    SetUp(coin, parent);
    // The target is worked out after SetUp, because SetUp changes the parent, scale and rotation.
    // From a position of (2, 3, 0) the label rises to (2, 4, 0).
    Rise(transform().position() + engine::Vector3(0.0f, 1.0f, 0.0f));
}

void CoinEffect::InitRandom(int coin, engine::Transform& parent) {
    SetUp(coin, parent);
    // The sideways drift is up to half a unit either way and the climb 1 to 1.5 units, so labels
    // started at the same spot spread out.
    const float dx = engine::Random::Range(-0.5f, 0.5f);
    const float dy = engine::Random::Range(1.0f, 1.5f);
    Rise(transform().position() + engine::Vector3(dx, dy, 0.0f));
}

void CoinEffect::SetUp(int coin, engine::Transform& parent) {
    gameObject().SetActive(true);
    m_text = GetComponent<engine::TextMesh>();
    // The icon is optional: without a child named "coin" m_icon is not assigned here, and Rise
    // tests it before fading.
    if (engine::Transform* icon = transform().Find("coin")) m_icon = icon->GetComponent<engine::SpriteRenderer>();
    // The product is computed as long long, so a large coin count cannot overflow int in the
    // label.
    if (engine::TextMesh* text = m_text.Get())
        text->SetText("+" + std::to_string(static_cast<long long>(coin) * GameConstant::COIN_RATIO));
    transform().SetParent(&parent, true);
    // Scale and rotation are set after SetParent because they are relative to the new parent.
    transform().SetLocalScale(engine::Vector3::one());
    transform().SetLocalRotationZ(0.0f);
    // The hub gets the plain coin count, not the multiplied number on the label.
    GameController::UpdateCoin(coin);
}

void CoinEffect::Rise(engine::Vector3 target) {
    engine::Ref<CoinEffect> self(this);
    engine::TransformTweens::DOMove(transform(), target, RISE_SECONDS).OnComplete([self] {
        CoinEffect* effect = self.Get();
        if (!effect) return;
        if (engine::SpriteRenderer* icon = effect->m_icon.Get()) FadeTo(*icon, 0.0f, ICON_FADE_SECONDS);
        engine::TextMesh* text = effect->m_text.Get();
        // With no label there is no fade to wait for, so the object goes as soon as the rise ends.
        if (!text) {
            engine::Destroy(&effect->gameObject());
            return;
        }
        // The label's fade decides the lifetime: it runs 0.5 s against the icon's 0.495 s, so the
        // icon has its full fade before the object is destroyed, about one second after the start.
        FadeTo(*text, 0.0f, LABEL_FADE_SECONDS).OnComplete([self] {
            CoinEffect* done = self.Get();
            if (!done) return;
            // Tweens that still target the transform or the icon are ended before their targets
            // are destroyed.
            engine::Tweens::Kill(done->transform());
            if (done->m_icon) engine::Tweens::Kill(*done->m_icon);
            engine::Destroy(&done->gameObject());
        });
    });
}

}  // namespace game
