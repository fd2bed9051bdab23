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

    Type m_spriteType = Type::Heart;
    BoosterType m_boosterType = BoosterType::DamageUp;
    int m_quantity = 1;
    engine::Ref<engine::TextMesh> m_text;
    engine::Ref<engine::SkeletonAnimation> m_background;
    /// The rising label of a coin offer; it outlives the stand.
    engine::Ref<engine::GameObject> m_textCointEffect;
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
