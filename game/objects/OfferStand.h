#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace game {

/// What the in-level offer stands share: the stand's look, the damage label of a weapon, the
/// team-swap test and the claim (sound, then the stand goes). As their base, it grants the
/// offer once, when the player walks in or an ad pick-up asks it to (CollectReward), then plays
/// the claim sound and removes the stand; at its start the stand shows its offer and takes its
/// look.
class OfferStand : public engine::Behaviour {
public:
    static constexpr const char* STAND_SKIN = "tv_demo";
    static constexpr const char* STAND_ANIMATION = "Free-form";
    /// The operation an ad pick-up asks an offer to run.
    static constexpr const char* COLLECT_MESSAGE = "CollectReward";

    /// Dresses the stand's skeleton in its skin (also its initial skin) and loops its animation.
    static void UpdateForm(engine::SkeletonAnimation* background);
    /// "DPS: " and ten times the weapon's damage; empty for a weapon with no configuration.
    static std::string DamageLabel(int weapon);
    /// The level is played with a two-character team, whose switcher hands trials over.
    static bool TeamSwapInUse();
    /// A collider tagged "Player".
    static bool IsPlayer(const engine::Collider2D& other);
    /// Plays the claim clip flat, once, and destroys the stand.
    static void Claim(const std::string& audioClaim, engine::GameObject& stand);

    /// The offer stand's skeleton, its look following the offer's form.
    engine::Ref<engine::SkeletonAnimation> m_background;
    /// The sound played at a claim (a clip name).
    std::string m_audioClaim;

    /// The stand's own fields, after the kind's.
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Grants the offer once, plays the claim sound and destroys the stand.
    void CollectReward();
    /// The stand takes its look.
    void UpdateForm();
    bool opened() const { return m_opened; }

protected:
    OfferStand() = default;
    /// Shows what is offered (the kind's label, skins or team).
    virtual void ShowOffer() = 0;
    /// Gives what is offered.
    virtual void Grant() = 0;

    bool m_opened = false;
};

}  // namespace game
