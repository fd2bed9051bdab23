#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/frame/GameplayTypes.h"

namespace game {

class ChangePlayer;

/// The panel of the two team swap buttons: hidden in the first level until a team is tried
/// there, it re-arranges the buttons when a team is tried or an offer changes the playing
/// character, and shows and hides the tutorial hand.
class Team final : public engine::Behaviour {
    ENGINE_COMPONENT(Team)

    static constexpr float OFFER_DELAY = 0.2f;

    /// The first swap button.
    engine::Ref<ChangePlayer> p1;
    /// The second swap button.
    engine::Ref<ChangePlayer> p2;
    /// The tutorial hand shown over a swap button.
    engine::Ref<engine::GameObject> hand;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnSwap(SwapButton) {}
    void OnWatchAds(int skin, int weapon);
    void OnSwapTeam(int team);
    void OnCutScene(bool isFull, float duration, bool finish);
    void UpdateHandTutorial();

private:
    /// Puts the player's own character back on the player.
    void SwapBackDefault();
    engine::Routine IOffer(int skin, int weapon);
};

}  // namespace game
