#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
class Tween;
}  // namespace engine

namespace game {

class CoinEffect;

/// The base of everything the player shoots to death: monsters, bosses and the chest. It holds
/// the object's health, runs the hit reaction (sound, blood, a damage number, the "hit"
/// animation with an optional slow-down), keeps a world-space health bar with a trailing damage
/// bar, and declares death through Dead.
///
/// Its virtual steps, in order after the engine's: the creation step (Awake), the destruction
/// step (OnDestroy), the per-frame step (Update), Hurt, Dead, DOSlowSpeed, DoResumeSpeed and
/// IHurt. A subclass that overrides the creation, destruction or per-frame step calls the base
/// step first. The base never destroys the object, stops its motion or drops coins: subclasses do.
class ObjectBase : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectBase)

    /// Width of the health bar at full health, world units.
    static constexpr float MAX_WIDTH_PROGRESS = 0.78125f;
    /// Hit sounds and blood come at most this often (seconds of game time).
    static constexpr float HIT_FEEDBACK_INTERVAL = 0.1f;
    static constexpr float HIT_SOUND_DISTANCE = 30.0f;
    /// Hits within this time are summed into one damage number.
    static constexpr float DAMAGE_BATCH_SECONDS = 0.25f;
    static constexpr int DAMAGE_NUMBER_FACTOR = 10;
    static constexpr float BAR_SHOWN_SECONDS = 1.5f;
    static constexpr float TRAIL_DELAY = 0.3f;
    static constexpr float TRAIL_SECONDS = 0.2f;
    static constexpr float BLOOD_SECONDS = 1.0f;
    static constexpr const char* TRAIL_BAR = "hp-progress-white";
    static constexpr const char* ANIM_HIT = "hit";
    static constexpr const char* IMPACT_SOUND = "weapon_impact_success";

    ObjectBase();

    // Editor fields.
    /// Maximum health.
    int health = 100;
    /// Coins the subclass drops at death.
    int coin = 10;
    /// The player's aim marks it with the big target.
    bool isBigObject = false;
    /// The hit centre: aim point and blood position (the object itself when not set).
    engine::Ref<engine::Transform> center;
    /// The health bar's front sprite; its parent object is the whole bar.
    engine::Ref<engine::SpriteRenderer> healthProgress;
    /// The object's skeleton (its hit animation and hurt flash).
    engine::Ref<engine::SkeletonAnimation> spine;
    /// The coin burst given at death (none: the coins go straight to the count).
    engine::Ref<CoinEffect> coinEffect;
    /// Catalog address of the blood burst spawned on a hit.
    std::string m_effectBlood;
    /// The damage number's template: an inactive child placed above the object.
    engine::Ref<engine::GameObject> m_effectDamage;
    /// Bosses and chests answer hits with the impact sound instead of the random hit sounds.
    bool useImpactSound = false;

    /// Subclasses set these to suppress the hit reaction.
    bool lockHurt = false;
    bool ignoreHit = false;
    /// The hit reaction is running.
    bool hurting = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    /// Lowers the health by damage and shows the hit; ignored once the health is 0 or the
    /// object has been declared dead.
    virtual void Hurt(int damage);
    /// The object died: tells the challenge mode of the kill, in every mode. The base declares
    /// death once, however many lethal hits arrive; an override that calls the base (or a
    /// subclass's own kill that does) counts as that once.
    virtual void Dead();
    /// A subclass slows its movement for the hit reaction.
    virtual void DOSlowSpeed() {}
    /// A subclass restores its movement after the hit reaction.
    virtual void DoResumeSpeed() {}
    /// The hit reaction: "hit" once on track 0, then back to the last looping animation.
    virtual engine::Routine IHurt();

    bool isDead() const { return m_currentHp <= 0; }
    /// Remaining health as a fraction of the maximum (0 when the maximum is not positive).
    float remainHp() const;
    int currentHp() const { return m_currentHp; }
    /// True once Dead has run (it runs once).
    bool deathDeclared() const { return m_deathDeclared; }
    const std::optional<engine::Vector3>& baseSpineScale() const { return m_baseSpineScale; }
    void SetBaseSpineScale(std::optional<engine::Vector3> scale) { m_baseSpineScale = scale; }
    /// Stores the skeleton's current scale as the base scale (after a subclass rescaled it).
    void InitSpineScale();

    void UpdateHealthProgress(bool init);
    void InitEffectBlood();
    void InitEffectDamage(int damage);

protected:
    int m_currentHp = 0;
    int m_currentDamage = 0;
    std::optional<engine::Vector3> m_baseSpineScale;
    std::string m_lastAnim;
    engine::Ref<engine::SpriteRenderer> m_healthBlack;
    engine::Ref<engine::Tween> m_hpTweener;
    engine::CoroutineHandle m_hpTimer;
    engine::CoroutineHandle m_hurtTimer;
    engine::CoroutineHandle m_hurtDamageTimer;
    float m_lastTimeSound;

    engine::Routine IHurtDamage();
    engine::Routine IHideHp();

private:
    void DeclareDead();
    void ShowBar(bool shown);
    engine::Vector3 CenterPosition() const;
    std::string CurrentAnimation() const;

    bool m_deathDeclared = false;
};

}  // namespace game
