#pragma once

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/frame/BoosterType.h"
#include "game/objects/OfferStand.h"

namespace engine {
class SkeletonAnimation;
class TextMesh;
}  // namespace engine

namespace game {

/// An offer stand granting hearts, level coins, the coin magnet or (in the auto-fire mode) a
/// booster, once, when the player walks in or an ad pick-up asks it to (CollectReward); then it
/// plays its claim sound and goes.
class ObjectAds final : public OfferStand {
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
    /// The rising label of a coin offer; it outlives the stand.
    engine::Ref<engine::GameObject> m_textCointEffect;

    Type spriteType() const { return m_spriteType; }

    void Fields(engine::FieldVisitor& v) override;
    /// The look comes a few frames after the label.
    void Start() override;

    void UpdateText();
    void ShowCoinEffect();

protected:
    void ShowOffer() override { UpdateText(); }
    void Grant() override;

private:
    engine::Routine DelayLoadForm();
};

}  // namespace game
