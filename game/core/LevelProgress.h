#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/LevelProgressNode.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

/// The banner of the level HUD that shows, when a main-map level opens, where the player
/// stands on the map: the earlier levels, the current one, the next one and the coming boss
/// level. It slides in when the opening has finished, fills its connections one after the
/// other, pops the current node and slides out. Not shown in the challenge and auto-fire modes.
class LevelProgress : public engine::Behaviour {
    ENGINE_COMPONENT(LevelProgress)

public:
    static constexpr float SLIDE_TIME = 0.5f;
    static constexpr float FILL_TIME = 0.3f;
    static constexpr float POP_TIME = 0.5f;
    static constexpr float POP_SCALE = 1.3f;
    /// Seconds from the start of the show to the slide out.
    static constexpr float SHOW_TIME = 2.0f;
    /// The text of the node of a level before the first one.
    static constexpr const char* TUTORIAL_TEXT = "Tut";

    /// The strip's own rectangle, slid in and out at its anchored y.
    engine::Ref<engine::RectTransform> m_rectTransform;
    /// The strip's fade (alpha 0 to 1).
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    /// The nodes from left to right; at least m_centerIndex + 3.
    std::vector<LevelProgressNode> m_nodes;
    /// Index of the node of the current level.
    int m_centerIndex = 2;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The opening has finished: fills the nodes for the current map level and shows the banner.
    void OnEnterInGame();
    /// Hides the banner out of view with every node and connection hidden and empty.
    void ResetView();
    /// Shows `node` for `level`; true when it is a boss level.
    bool UpdateNodeView(LevelProgressNode& node, int level);

    /// The banner's anchored y in the template.
    float yAxis() const { return m_yAxis; }

private:
    void Show();
    void FillConnections();
    void KillTweens();

    float m_yAxis = 0.0f;
};

}  // namespace game
