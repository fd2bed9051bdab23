#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "game/modes/autofire/AutoFireWorldData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// One world card of the auto-fire world select: the world's picture, name and room count, a
/// lock with the map level that opens it, and the play button, which starts the day's first run
/// of the world for free and prices a replay by the remote replay cost (coins, a rewarded video,
/// or free). The card starts nothing while the home screen is already leaving for a level, so a
/// late press neither pays nor counts a play.
class AutoFireItemUI final : public engine::Behaviour,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler {
    ENGINE_COMPONENT(AutoFireItemUI)

public:
    static constexpr const char* REPLAY_PLACEMENT = "REPLAY_AUTOFIRE";
    static constexpr const char* WATCH_ADS_DATA = "auto-fire";
    static constexpr const char* FORMAT_WAVES = "{0} waves";
    static constexpr const char* FORMAT_LOCKED = "<sprite name=\"lock\"> Lv {0} to unlock";
    static constexpr const char* FORMAT_COIN_REPLAY = "<sprite name=\"coin\"> {0}";
    static constexpr const char* TEXT_AD_REPLAY = "<sprite name=\"ad\"> Replay";
    static constexpr float HOVER_SCALE = 1.05f;
    static constexpr float HOVER_TIME = 0.25f;

    /// The card picture (the world's theme, at native size).
    engine::Ref<engine::Image> m_bg;
    /// The highlight shown while the pointer is on the card.
    engine::Ref<engine::GameObject> m_lineSelect;
    /// The world's name.
    engine::Ref<engine::Text> m_textName;
    /// The room count, or the map level that unlocks the world.
    engine::Ref<engine::Text> m_textWaves;
    /// The play button.
    engine::Ref<engine::Button> m_buttonPlay;
    /// The play button's label.
    engine::Ref<engine::Text> m_textButtonPlay;
    /// Material name of a locked card's picture and play button.
    std::string m_lockMaterial = "grayscale";
    /// Play button pictures: [0] replay, [1] play.
    std::vector<std::string> m_spritesButton;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;

    /// Keeps the world's index and a copy of its configuration.
    void Init(int worldIndex);
    /// Draws the card from the map level, the day's plays and the replay price.
    void UpdateUI();
    void PlayOnclick();
    void InfoOnclick();
    void OnPointerEnter(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;

    int worldIndex() const { return m_worldIndex; }
    bool isReplay() const { return m_isReplay; }
    bool isUnlocked() const { return m_isUnlocked; }
    const AutoFireWorldData& data() const { return m_data; }

private:
    /// Reports the replay by its type ("coin", "free", "ads") with the day's plays before
    /// this one, then starts the run.
    void StartRun(const std::string& type);
    void ReplayByVideo();
    void Hover(bool on);

    int m_worldIndex = 0;
    AutoFireWorldData m_data;
    bool m_isReplay = false;
    bool m_isUnlocked = false;
};

}  // namespace game
