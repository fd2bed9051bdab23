#pragma once

#include <string>
#include <vector>

#include "engine/anim/BoneRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/frame/WeaponInfo.h"

namespace engine {
class SkeletonAnimation;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

namespace game {

/// A display soldier placed by hand in a scene: dressed in a skin and weapon, it follows its
/// aim target with the crosshair and fires the weapon's harmless bullets in the player's rhythm.
class PlayerDummy : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerDummy)

public:
    static constexpr float CROSSHAIR_LAG = 0.3f;
    static constexpr float SOUND_DISTANCE = 10.0f;

    /// The skin worn (a skin id).
    int m_skin = 1;
    /// The weapon held (a weapon id).
    int m_weapon = 1;
    /// Wear the player's current skin and weapon instead.
    bool m_sync = false;
    /// Aim at the target and fire.
    bool m_aim = false;
    /// Fire (loaded, read by nothing: m_aim both aims and fires).
    bool m_fight = false;
    /// The figure's skeleton.
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// What the figure aims at and fires on.
    engine::Ref<engine::Transform> m_aimTarget;
    /// Template address of the bullet object (a BulletDummy with a circle collider).
    std::string m_bulletSample;
    /// Templates (catalog addresses) of the bullet effects (loaded, read by nothing here).
    std::vector<std::string> m_bulletEffects;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The offsets in degrees of a volley's bullets from the aim line, first to last.
    static std::vector<float> FanOffsets(int rays, float angle);
    /// Fires one volley now (the "begin" event of the fire animation).
    void Shoot();

    bool aiming() const { return m_isAimStart; }
    bool fighting() const { return m_fighting; }
    int WeaponId() const;

private:
    engine::Routine IDress();
    void StartFireCycle();
    void MoveCrosshair();
    void OnAnimEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& e);
    void OnAnimComplete(engine::TrackEntry& entry);
    engine::Vector3 GunPosition() const;

    engine::Ref<engine::Transform> m_layerEffect;
    engine::BoneRef m_aimBone;
    engine::BoneRef m_rootAimBone;
    bool m_isAimStart = false;
    bool m_fighting = false;
    bool m_subscribed = false;
};

}  // namespace game
