#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Ref.h"

namespace game {

/// A level coin: live once play starts; collected by the player, or by a pet with the Magnet
/// skill; a magnet zone pulls it 20 % of the remaining way each frame. Collecting plays its
/// burst and a rising "+amount" label and credits the level (GameController::UpdateCoin).
class ObjectCoin final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectCoin)

    /// Share of the remaining distance a magnet pulls the coin each frame.
    static constexpr float MAGNET_PULL = 0.2f;
    /// How far the label rises and the seconds it takes, then the seconds of its fade.
    static constexpr float LABEL_RISE = 1.5f;
    static constexpr float LABEL_TIME = 0.5f;

    /// The collect burst, with a skeleton; its parent is the effect container, a child of the coin.
    engine::Ref<engine::GameObject> m_effect;
    /// The floating amount label, with a text mesh; a child of the coin.
    engine::Ref<engine::GameObject> m_text;
    /// Coins given at pick-up.
    int m_quantity = 1;
    /// Ignores everything while set: before play starts and once collected.
    bool m_stop = true;
    /// The magnet zone pulling the coin.
    engine::Ref<engine::Transform> m_target;
    engine::CancellationTokenSource m_asyncCancaller;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OnActiveCoin(bool active);
    void OnReadyPlay();

    /// The pick-up feedback of every kind of coin, where it was collected: the burst `effect`
    /// (its container moved beside the coin, destroyed when its skeleton's animation completes)
    /// and the "+amount" `label` rising and fading out.
    static void PlayPickupBurst(engine::GameObject* effect, engine::Transform& coin);
    static void RiseLabel(engine::GameObject* label, int quantity, engine::Transform& coin);
    /// The rising label with its own text and height (shards show their count as it is).
    static void RiseText(engine::GameObject* label, const std::string& text, float rise, engine::Transform& coin);

private:
    engine::Routine IMagnet();
    void Collect();
    void PlayEffect();
    void ShowLabel();
};

}  // namespace game
