#pragma once

#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/frame/WeaponInfo.h"

namespace engine {
class BoxCollider2D;
class SkeletonAnimation;
class SpriteRenderer;
class Tween;
}  // namespace engine

namespace game {

/// A weapon's firing demonstration beside a weapon offer: while the player is in its zone the
/// weapon fades in and fires harmless volleys of its bullet look along +x; when any collider
/// leaves the zone it stops and fades out. A weapon with no configuration shows nothing.
class ObjectDemoWeapon final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectDemoWeapon)

    /// Seconds after a fade before its callback runs.
    static constexpr float FADE_MARGIN = 0.05f;

    /// The weapon shown (a weapon id).
    int m_skin = 1;
    /// How far demonstration bullets fly, world units.
    float m_distance = 5.0f;
    /// Seconds of the fade in and out.
    float m_duration = 0.3f;
    /// The weapon's skeleton.
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// The muzzle, where the demonstration's shots start.
    engine::Ref<engine::Transform> m_gunHead;
    /// The flying camera's picture, shown with the demonstration.
    engine::Ref<engine::SpriteRenderer> m_flyCam;
    /// The gun box's picture, shown with the demonstration.
    engine::Ref<engine::SpriteRenderer> m_boxGun;
    /// The demonstration's box, on while it shows.
    engine::Ref<engine::BoxCollider2D> m_boxCollider;
    /// The hidden look of the weapon and both sprites at the first frame.
    engine::Color m_clearColor{1, 1, 1, 0};

    engine::Ref<engine::GameObject> m_layerEffect;
    engine::CoroutineHandle m_shooter;
    engine::CoroutineHandle m_demoBullet;
    engine::Ref<engine::Tween> m_tweener;
    std::optional<WeaponInfo> m_config;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void UpdateSkin(int skin);
    /// Enables or disables the demonstration's zone.
    void ShowDemoWeapon(bool show);
    void ShowDemoBullet(bool show, std::function<void()> callback);

    /// The angles of one volley, degrees: `rays` bullets from +angle/2 down to -angle/2.
    static std::vector<float> VolleyAngles(int rays, float angle);
    bool firing() const { return m_shooter.IsRunning(); }

private:
    void StartFiring();
    void StopFiring();
    engine::Routine IFadeDemo(float fade, float duration, std::function<void()> callback);
    engine::Routine ICreateBullet(WeaponInfo weaponInfo);
    void FireVolley(const WeaponInfo& info, const std::string& bullet);
};

}  // namespace game
