#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Player;

/// Sits on a moving body (a lever's arm): while the player's body rests on it, the player
/// rides it as its child; when the contact ends the player goes back under its own parent.
class ObjectSwitchChild final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectSwitchChild)

    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

    /// The player on this body when its collider is the player's solid body collider.
    static Player* PlayerBody(const engine::Collider2D* collider);
    /// The player whose body collider this is: its object is marked with PlayerChild and it
    /// is the collider the player's controller moves. The arm carries only this one.
    static Player* MarkedPlayerBody(const engine::Collider2D* collider);

private:
    engine::Ref<Player> m_rider;
};

}  // namespace game
