#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

/// A weapon on the gacha's weapon strip, with the highlight shown when the strip stops on it.
class ItemWeaponChallenge final : public engine::Behaviour {
    ENGINE_COMPONENT(ItemWeaponChallenge)

public:
    /// The weapon id.
    int skin = -1;
    /// Shows the weapon's avatar.
    engine::Ref<engine::Image> m_iconWeapon;
    /// The highlight, shown by ShowLight.
    engine::Ref<engine::GameObject> m_light;

    void Fields(engine::FieldVisitor& v) override;

    /// Shows weapon `id`'s avatar, without the highlight.
    void Initialized(int id);
    void ShowLight(bool show);
};

}  // namespace game
