#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Player;

/// The hand some bosses raise out of the floor under the player: a copy of the boss's hand
/// template bursts out (its "burst" animation), then sinks back and goes.
class BossGroundHand {
public:
    /// A slam that raises a hand under the player.
    struct Slam {
        /// The boss has stopped (or died): the slam ends at its next step.
        std::function<bool()> stopped;
        engine::Ref<engine::GameObject> prefab;
        engine::Ref<Player> player;
        engine::Transform* parent = nullptr;
        /// Height of the hand's pivot.
        float groundY = 0.0f;
        /// Seconds from the slam to the hand.
        double delay = 0.0;
        const char* burst = "";
        const char* sink = "";
        /// Seconds the sunk hand stays.
        float linger = 0.0f;
        /// The boss's list of the hands in play: the hand is in it while it bursts.
        std::vector<engine::Ref<engine::GameObject>>* hands = nullptr;
    };

    /// The slam's hand: `delay` seconds on, unless stopped, the landing sound and a camera
    /// shake, then a hand at the player's x bursts out and sinks back. To be run by the boss (it
    /// ends with the boss); a stop during the burst leaves the hand in the boss's list.
    static engine::Routine RaiseUnderPlayer(Slam slam);
    /// A copy of `prefab`, active, under `parent` (not keeping the template's placement) at `at`,
    /// playing `burst` once; its length in `length` (0 without a skeleton).
    static engine::GameObject* Raise(const engine::GameObject& prefab, engine::Transform* parent, engine::Vector3 at,
                                     const char* burst, float& length);
    /// Plays `sink` once on the hand, which is destroyed `linger` seconds after it completes
    /// (at once counting from now, without a skeleton). Nothing when the hand is gone.
    static void Sink(const engine::Ref<engine::GameObject>& hand, const char* sink, float linger);
};

}  // namespace game
