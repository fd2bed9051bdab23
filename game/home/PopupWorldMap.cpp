/*
 * Turns the player's map level into a page and a position on it, hands both to the map pages, and
 * scrolls to that page a few frames later. Start computes currentMap and progressMap, which the
 * handlers then rely on. The main button depends on the page in view: on the current page it
 * leaves the home screen for play, elsewhere it brings the current page back.
 */
#include "game/home/PopupWorldMap.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/PopupType.h"
#include "game/frame/SoundManager.h"
#include "game/home/Map.h"

namespace game {

void PopupWorldMap::Fields(engine::FieldVisitor& v) {
    v.Field("maps", maps);
    v.Field("scrollSnap", scrollSnap);
    v.Field("scrollRect", scrollRect);
    v.Field("buttonText", buttonText);
}

void PopupWorldMap::Awake() {
    Messages("CloseOnclick", &PopupWorldMap::CloseOnclick);
    Messages("PlayOnClick", &PopupWorldMap::PlayOnClick);
    Messages("ChangePageOnClick", &PopupWorldMap::ChangePageOnClick);
    Messages("NextPageOnClick", &PopupWorldMap::NextPageOnClick);
    Messages("PreviousPageOnClick", &PopupWorldMap::PreviousPageOnClick);
}

void PopupWorldMap::Start() {
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetHorizontal(false);
    // Adding LEVELS_PER_MAP before the second remainder keeps the result in 0 to 99 even for a
    // negative level: -3 gives 97. Level 147 gives 47, so page 2 and progress 7.
    const int m = ((MainModel::mapLevel % LEVELS_PER_MAP) + LEVELS_PER_MAP) % LEVELS_PER_MAP;
    currentMap = m / LEVELS_PER_PAGE;
    progressMap = m % LEVELS_PER_PAGE;
    StartCoroutine(IGoToScreen());
    const int checkpoint = GetCurrentCheckpoint(progressMap);
    for (const engine::Ref<Map>& page : maps)
        if (Map* p = page.Get()) p->Init(currentMap, checkpoint, progressMap);
}

// Each five levels hold two checkpoints: remainders 0 and 1 belong to the first, 2 to 4 to the
// second. Progress 7 gives 2 * 1 + 1 = 3, and progress 19 gives 7, the last one.
int PopupWorldMap::GetCurrentCheckpoint(int progress) {
    return progress % 5 > 1 ? 2 * (progress / 5) + 1 : 2 * (progress / 5);
}

// Scales the point by 0.75, then moves it up by 120: (100, 40) becomes (75, 150).
engine::Vector2 PopupWorldMap::IrisCentre(engine::Vector2 anchored) {
    return anchored * 0.75f + engine::Vector2{0, 120};
}

engine::Routine PopupWorldMap::IGoToScreen() {
    for (int i = 0; i < GO_TO_SCREEN_FRAMES; ++i) co_await engine::WaitEndOfFrame();
    if (engine::ScrollSnap* snap = scrollSnap.Get()) snap->GoToScreen(currentMap);
}

// Without a page view this is false, so the label reads "Next" and the main button does not start
// play.
bool PopupWorldMap::ShowsCurrentPage() const {
    const engine::ScrollSnap* snap = scrollSnap.Get();
    return snap && snap->currentPage() == currentMap;
}

void PopupWorldMap::SetButtonText(const char* text) {
    if (engine::Text* label = buttonText.Get()) label->SetText(text);
}

void PopupWorldMap::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::ClosePopup(PopupType::WorldMap);
}

void PopupWorldMap::PlayOnClick() {
    if (ShowsCurrentPage()) {
        // A page index outside the list or an empty reference falls back to the zero point, which
        // puts the iris centre at (0, 120).
        const bool known = currentMap >= 0 && currentMap < static_cast<int>(maps.size()) && maps[currentMap].Get();
        const engine::Vector2 point = known ? maps[currentMap]->GetCheckPoint() : engine::Vector2{};
        MainController::SceneOutFromHome(IrisCentre(point));
        return;
    }
    // The page turns only after the coroutine's frames have passed, while the label changes at
    // once.
    StartCoroutine(IGoToScreen());
    SetButtonText(PLAY_TEXT);
}

void PopupWorldMap::ChangePageOnClick() { SetButtonText(ShowsCurrentPage() ? PLAY_TEXT : NEXT_TEXT); }

void PopupWorldMap::NextPageOnClick() {
    if (engine::ScrollSnap* snap = scrollSnap.Get()) snap->NextScreen();
}

void PopupWorldMap::PreviousPageOnClick() {
    if (engine::ScrollSnap* snap = scrollSnap.Get()) snap->PreviousScreen();
}

void PopupWorldMap::DeactiveAllMaps() {
    for (const engine::Ref<Map>& page : maps)
        if (Map* p = page.Get()) p->gameObject().SetActive(false);
}

}  // namespace game
