/*
 * Takes a coin from waiting, through an optional magnet pull, to its pick-up. Contacts are ignored
 * until readyPlayEvent clears m_stop; after that a magnet zone starts a routine that draws the
 * coin closer frame by frame, while the player or a magnet pet collects it at once. Collecting
 * sets m_stop again, moves the burst and the label out of the coin, credits the quantity and
 * destroys the coin. The static feedback methods get the coin as a transform, so they need no
 * ObjectCoin instance.
 */
#include "game/objects/ObjectCoin.h"

#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"
#include "game/objects/ObjectPet.h"

namespace game {

void ObjectCoin::Fields(engine::FieldVisitor& v) {
    v.Field("m_effect", m_effect);
    v.Field("m_text", m_text);
    v.Field("m_quantity", m_quantity);
}

void ObjectCoin::Awake() {
    m_stop = true;
    GameController::activeCoinEvent.Add(this, &ObjectCoin::OnActiveCoin);
    GameController::readyPlayEvent.Add(this, &ObjectCoin::OnReadyPlay);
}

void ObjectCoin::Start() {
    // The coin's look in play comes from its other parts.
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetColor({0, 0, 0, 0});
}

void ObjectCoin::OnDestroy() {
    GameController::activeCoinEvent.Remove(this, &ObjectCoin::OnActiveCoin);
    GameController::readyPlayEvent.Remove(this, &ObjectCoin::OnReadyPlay);
    StopAllCoroutines();
    engine::TransformTweens::DOKill(transform());
    m_asyncCancaller.Cancel();
}

void ObjectCoin::OnActiveCoin(bool active) { gameObject().SetActive(active); }

void ObjectCoin::OnReadyPlay() { m_stop = false; }

void ObjectCoin::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_stop) return;
    if (other.CompareTag(GameConstant::TAG_MAGNET)) {
        // The first magnet keeps the coin: a second pull routine would move it twice a frame.
        if (m_target) return;
        m_target = other.transform();
        StartCoroutine(IMagnet(), m_asyncCancaller.Token());
    } else if (other.CompareTag(GameConstant::TAG_PLAYER)) {
        Collect();
    } else if (other.CompareTag(GameConstant::TAG_PET)) {
        const ObjectPet* pet = other.GetComponent<ObjectPet>();
        if (pet && pet->isMagnet()) Collect();
    }
}

// Each step covers a fixed share of what is left, so the coin slows as it nears the magnet: from 5
// units away it is 4 away after one frame, then 3.2. It ends when the magnet is gone or the coin
// is collected.
engine::Routine ObjectCoin::IMagnet() {
    while (m_target && !m_stop) {
        const engine::Vector3 at = transform().position();
        transform().SetPosition(at + (m_target->position() - at) * MAGNET_PULL);
        co_await engine::NextFrame();
    }
}

void ObjectCoin::Collect() {
    SoundManager::PlaySound("collect-coin");
    // Set first, so that another contact arriving before the coin is gone cannot credit it twice.
    m_stop = true;
    // The burst and the label must leave the coin before Destroy, which would otherwise take them
    // along as its children.
    PlayEffect();
    ShowLabel();
    GameController::UpdateCoin(m_quantity);
    engine::Destroy(&gameObject());
}

void ObjectCoin::PlayEffect() { PlayPickupBurst(m_effect.Get(), transform()); }

void ObjectCoin::ShowLabel() { RiseLabel(m_text.Get(), m_quantity, transform()); }

void ObjectCoin::PlayPickupBurst(engine::GameObject* effect, engine::Transform& coin) {
    if (!effect) return;
    engine::Transform* container = effect->transform().parent();
    // An effect directly under the coin, or with no parent, serves as its own container; taking
    // the coin itself would destroy it together with the burst.
    if (!container || container == &coin) container = &effect->transform();
    container->SetParent(coin.parent(), false);
    container->SetPosition(coin.position());
    container->gameObject().SetActive(true);
    engine::Ref<engine::GameObject> burst(container->gameObject());
    auto* spine = effect->GetComponentInChildren<engine::SkeletonAnimation>(true);
    // Without an animation on track 0 the complete callback would never come, so the burst is
    // removed now instead of staying in the scene.
    if (!spine || !(spine->valid() || spine->Initialize()) || !spine->state()->GetCurrent(0)) {
        engine::Destroy(burst.Get());
        return;
    }
    spine->state()->complete.AddCallback(spine, std::function<void(engine::TrackEntry&)>([burst](engine::TrackEntry&) {
                                             if (burst) engine::Destroy(burst.Get());
                                         }));
}

void ObjectCoin::RiseLabel(engine::GameObject* label, int quantity, engine::Transform& coin) {
    // The label shows the quantity times COIN_RATIO, while UpdateCoin gets the plain quantity.
    RiseText(label, "+" + std::to_string(quantity * GameConstant::COIN_RATIO), LABEL_RISE, coin);
}

void ObjectCoin::RiseText(engine::GameObject* label, const std::string& text, float rise, engine::Transform& coin) {
    if (!label) return;
    if (auto* mesh = label->GetComponent<engine::TextMesh>()) mesh->SetText(text);
    label->SetActive(true);
    label->transform().SetParent(coin.parent(), true);
    label->transform().SetLocalRotationZ(0.0f);
    engine::Ref<engine::GameObject> ref(label);
    // The target height counts from the coin, not from where the label starts. The rise and the
    // fade take LABEL_TIME each, so the label lives for 1 second.
    engine::TransformTweens::DOMoveY(label->transform(), coin.position().y + rise, LABEL_TIME).OnComplete([ref] {
        if (!ref) return;
        engine::TextMesh* text = ref->GetComponent<engine::TextMesh>();
        const engine::Color start = text ? text->color() : engine::Color();
        engine::Ref<engine::TextMesh> textRef(text);
        // Runs even without a text mesh, because its completion is what destroys the label.
        engine::Tweens::Virtual(start.a, 0.0f, LABEL_TIME,
                                [textRef, start](float a) {
                                    if (textRef) textRef->SetColor({start.r, start.g, start.b, a});
                                })
            .SetTarget(*ref)
            .OnComplete([ref] {
                if (!ref) return;
                engine::TransformTweens::DOKill(ref->transform());
                engine::Destroy(ref.Get());
            });
    });
}

}  // namespace game
