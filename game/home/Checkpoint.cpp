/*
 * Shows the state of a map stop by switching its marks and lock, and leaves home for the level
 * when the current stop is tapped. The state comes from outside through SetComplete or
 * SetCanSelect, and OnClick goes by the two flags they set.
 */
#include "game/home/Checkpoint.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainController.h"
#include "game/home/PopupWorldMap.h"

namespace game {

void Checkpoint::Fields(engine::FieldVisitor& v) {
    v.Field("textProgress", textProgress);
    v.Field("selectImage", selectImage);
    v.Field("completeImage", completeImage);
    v.Field("lockIcon", lockIcon);
}

void Checkpoint::Awake() { Messages("OnClick", &Checkpoint::OnClick); }

void Checkpoint::SetComplete() {
    canClick = false;
    isComplete = true;
    GameExtension::SetActive(completeImage, true);
    GameExtension::SetActive(lockIcon, false);
}

// Leaves isComplete as it is, so a stop already marked complete still ignores taps after this
// call.
void Checkpoint::SetCanSelect() {
    canClick = true;
    GameExtension::SetActive(selectImage, true);
    GameExtension::SetActive(lockIcon, false);
}

void Checkpoint::SetTextProgress(const std::string& text) {
    if (engine::Text* label = textProgress.Get()) label->SetText(text);
}

void Checkpoint::OnClick() {
    if (isComplete || !canClick) return;
    const auto* rect = gameObject().GetComponent<engine::RectTransform>();
    // Without a RectTransform the iris is placed from a default position, and the scene change
    // still goes ahead.
    const engine::Vector2 position = rect ? rect->anchoredPosition() : engine::Vector2{};
    MainController::SceneOutFromHome(PopupWorldMap::IrisCentre(position));
}

}  // namespace game
