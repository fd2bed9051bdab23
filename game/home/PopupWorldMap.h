#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"

namespace engine {
class ScrollRect;
class ScrollSnap;
class Text;
}  // namespace engine

namespace game {

class Map;

/// The world-map popup: the main levels as pages of 20 with eight checkpoints each, the map
/// starting over every 100 levels. It shows progress and offers only the current level.
class PopupWorldMap : public engine::Behaviour {
    ENGINE_COMPONENT(PopupWorldMap)

public:
    static constexpr int LEVELS_PER_PAGE = 20;
    static constexpr int LEVELS_PER_MAP = 100;
    /// Frames before the page view is asked to show the current page.
    static constexpr int GO_TO_SCREEN_FRAMES = 3;
    static constexpr const char* PLAY_TEXT = "Play";
    static constexpr const char* NEXT_TEXT = "Next";

    /// The world pages, first world first.
    std::vector<engine::Ref<Map>> maps;
    /// The paging of the world pages.
    engine::Ref<engine::ScrollSnap> scrollSnap;
    /// The pages' scroll view (dragging off: only the arrows page).
    engine::Ref<engine::ScrollRect> scrollRect;
    /// The main button's label (play on the current page, next elsewhere).
    engine::Ref<engine::Text> buttonText;
    int currentMap = 0;
    int progressMap = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    void CloseOnclick();
    void PlayOnClick();
    /// The page view's page change: "Play" on the current page, else "Next".
    void ChangePageOnClick();
    /// Turns the page view one page on or back (its arrow buttons; dragging is off).
    void NextPageOnClick();
    void PreviousPageOnClick();
    void DeactiveAllMaps();

    /// The checkpoint of a page holding progress `progressMap` (0 to 19): 2, 3, 2, 3... levels.
    static int GetCurrentCheckpoint(int progressMap);
    /// The centre of the closing iris for a checkpoint at `anchored`.
    static engine::Vector2 IrisCentre(engine::Vector2 anchored);

private:
    engine::Routine IGoToScreen();
    bool ShowsCurrentPage() const;
    void SetButtonText(const char* text);
};

}  // namespace game
