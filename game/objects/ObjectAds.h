#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/frame/BoosterType.h"

namespace engine {
class SkeletonAnimation;
class TextMesh;
}  // namespace engine

namespace game {

/// An offer stand granting hearts, level coins, the coin magnet or (in the auto-fire mode) a
/// booster, once, when the player walks in or an ad pick-up asks it to (CollectReward); then it
/// plays its claim sound and goes.
class ObjectAds final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectAds)

    enum class Type { Heart = 0, Coin = 1, Magnet = 2, Booster = 3 };
    friend engine::EnumNameTable EnumNamesOf(Type) {
        static constexpr engine::EnumName names[] = {
            {"Heart", Type::Heart}, {"Coin", Type::Coin}, {"Magnet", Type::Magnet}, {"Booster", Type::Booster}};
        return {names};
    }

    /// Frames after the first frame before the stand takes its look.
    static constexpr int FORM_DELAY_FRAMES = 3;

    /// What the offer gives: hearts, coins or a booster.
    Type m_spriteType = Type::Heart;
    /// The booster given by a booster offer.
    BoosterType m_boosterType = BoosterType::DamageUp;
    /// Hearts or coins given (coins shown times the coin ratio).
    int m_quantity = 1;
    /// The offer's label (the amount, or the weapon's damage).
    engine::Ref<engine::TextMesh> m_text;
    /// The offer stand's skeleton, its look following the offer's form.
    engine::Ref<engine::SkeletonAnimation> m_background;
    /// The rising label of a coin offer; it outlives the stand.
    engine::Ref<engine::GameObject> m_textCointEffect;
    /// The sound played at a claim (a clip name).
    std::string m_audioClaim;
    bool m_opened = false;

    Type spriteType() const { return m_spriteType; }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Grants the offer once, plays the claim sound and destroys the stand.
    void CollectReward();
    void UpdateText();
    void UpdateForm();
    void ShowCoinEffect();

private:
    void Grant();
    engine::Routine DelayLoadForm();
};

}  // namespace game
