#pragma once

#include <string>

namespace engine {
class Collider2D;
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace game {

/// What the in-level offer stands share: the stand's look, the damage label of a weapon, the
/// team-swap test and the claim (sound, then the stand goes).
class OfferStand {
public:
    OfferStand() = delete;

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
};

}  // namespace game
