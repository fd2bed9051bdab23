#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Sequence;
class Text;
}  // namespace engine

namespace game {

/// The banner of a cleared auto-fire room ("Room cleared!", or "Boss cleared!"): two red lines
/// slide apart from the middle, the background and the text grow in, the background blinks,
/// and the banner fades out, 3 s in all on game time. A banner asked while one plays starts
/// again from the beginning with the new text.
class RoomClearEffect final : public engine::Behaviour {
    ENGINE_COMPONENT(RoomClearEffect)

public:
    static constexpr const char* TEXT_ROOM = "Room cleared!";
    static constexpr const char* TEXT_BOSS = "Boss cleared!";
    static constexpr float LINES_TIME = 0.5f;
    static constexpr float GROW_TIME = 0.5f;
    static constexpr float BLINK_TIME = 0.25f;
    static constexpr float HOLD_TIME = 0.5f;
    static constexpr float FADE_TIME = 0.5f;

    /// The banner's background.
    engine::Ref<engine::Image> m_background;
    /// The upper red line (laid out at its final place).
    engine::Ref<engine::RectTransform> m_topRedLine;
    /// The lower red line (it moves to the mirror of the upper one's place).
    engine::Ref<engine::RectTransform> m_bottomRedLine;
    /// The banner's text.
    engine::Ref<engine::Text> m_roomClearText;
    /// The banner as a whole: faded and made inert while hidden.
    engine::Ref<engine::CanvasGroup> m_canvasGroup;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void ShowRoomClear(bool isClearBoss);
    /// Both lines in the middle, the background and the text at scale 0.
    void ResetUI();
    void ActiveCanvas(bool active);
    void PlayAnim();

    bool playing() const;

private:
    engine::Ref<engine::Sequence> m_sequence;
    /// The upper line's anchored position as laid out.
    engine::Vector2 m_redLineTargetPos;
};

}  // namespace game
