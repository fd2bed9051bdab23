/*
 * Keeps the two swap buttons in step with events from the gameplay, main and cutscene hubs. Awake
 * subscribes and OnDestroy unsubscribes, so the panel that Start hides at map level 0 still hears
 * the event that shows it again. A tried team and an offer both put the default character back
 * first, then apply the change; neither does anything when both buttonSwap flags are off.
 */
#include "game/core/Team.h"

#include "engine/core/GameObject.h"
#include "game/core/ChangePlayer.h"
#include "game/core/CutSceneController.h"
#include "game/core/GameController.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"

namespace game {

void Team::Fields(engine::FieldVisitor& v) {
    v.Field("p1", p1);
    v.Field("p2", p2);
    v.Field("hand", hand);
}

void Team::Awake() {
    GameController::swapEvent.Add(this, &Team::OnSwap);
    MainController::swapMainCharacterEvent.Add(this, &Team::OnWatchAds);
    MainController::tryTeamEvent.Add(this, &Team::OnSwapTeam);
    CutSceneController::transitionEvent.Add(this, &Team::OnCutScene);
    MainController::updateHandTutorialEvent.Add(this, &Team::UpdateHandTutorial);
}

void Team::OnDestroy() {
    GameController::swapEvent.Remove(this, &Team::OnSwap);
    MainController::swapMainCharacterEvent.Remove(this, &Team::OnWatchAds);
    MainController::tryTeamEvent.Remove(this, &Team::OnSwapTeam);
    CutSceneController::transitionEvent.Remove(this, &Team::OnCutScene);
    MainController::updateHandTutorialEvent.Remove(this, &Team::UpdateHandTutorial);
}

void Team::Start() {
    if (MainModel::mapLevel == 0) gameObject().SetActive(false);
}

// Acts on the first button that reports IsDefault and stops there; when neither does, nothing
// changes. canSwap is set before the simulated click.
void Team::SwapBackDefault() {
    for (ChangePlayer* button : {p1.Get(), p2.Get()}) {
        if (button && button->IsDefault()) {
            button->canSwap = true;
            button->SwapOnClick();
            return;
        }
    }
}

void Team::OnSwapTeam(int team) {
    if (!MainModel::buttonSwap1 && !MainModel::buttonSwap2) return;
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    // The default goes back before Init hands the buttons the new team, while they still hold
    // their earlier setup.
    SwapBackDefault();
    for (ChangePlayer* button : {p1.Get(), p2.Get()}) {
        if (!button) continue;
        button->Init(team);
        button->PlayEffect();
    }
    if (MainModel::mapLevel == 0) {
        if (engine::GameObject* h = hand.Get()) h->SetActive(true);
    }
}

void Team::OnWatchAds(int skin, int weapon) {
    if (!MainModel::buttonSwap1 && !MainModel::buttonSwap2) return;
    SwapBackDefault();
    StartCoroutine(IOffer(skin, weapon));
}

engine::Routine Team::IOffer(int skin, int weapon) {
    co_await engine::WaitSeconds(OFFER_DELAY);
    GameController::ShowEffectChangeSkinInGame();
    // -1 means no change of that kind: skin 3 with weapon -1 swaps the skin, 3 with 5 swaps both,
    // -1 with 5 swaps the weapon, and -1 with -1 leaves only the effect.
    if (skin != -1) {
        if (weapon == -1) {
            MainController::SwapSkin(skin);
        } else {
            MainController::SwapCombo(skin, weapon);
        }
    } else if (weapon != -1) {
        MainController::SwapWeapon(weapon);
    }
}

void Team::OnCutScene(bool, float, bool finish) {
    if (finish && MainModel::mapLevel == 0) {
        if (engine::GameObject* h = hand.Get()) h->SetActive(true);
    }
}

void Team::UpdateHandTutorial() {
    if (engine::GameObject* h = hand.Get()) h->SetActive(false);
}

}  // namespace game
