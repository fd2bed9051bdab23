#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CoroutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// A hidden tap target of the level scene for testers: ten taps, each within a second of the
/// last, show the current map level ("Level {0}") for three seconds.
class LevelInfoForTesting : public engine::Behaviour {
    ENGINE_COMPONENT(LevelInfoForTesting)

public:
    /// Taps in one burst that show the panel.
    static constexpr int TAPS_TO_SHOW = 10;
    /// Game seconds without a tap that end a burst.
    static constexpr float BURST_GAP = 1.0f;
    /// Game seconds the panel stays.
    static constexpr float SHOW_TIME = 3.0f;

    /// The panel shown for a few seconds after a burst of taps.
    engine::Ref<engine::GameObject> m_levelInfo;
    /// The line that reads "Level " and the map level number.
    engine::Ref<engine::Text> m_levelText;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    /// One tap.
    void Trigger();

    int counting() const { return m_counting; }

private:
    engine::Routine IResetCount();
    engine::Routine IHide();

    int m_counting = 0;
    engine::CoroutineHandle m_coroutine;
};

}  // namespace game
