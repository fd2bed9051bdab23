#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace game {

/// The challenge HUD's row of wave markers: one per wave, the last one drawn as the boss wave;
/// a wave's marker turns to "cleared" half a second of real time after the wave is left.
class ProgressBar final : public engine::Behaviour {
    ENGINE_COMPONENT(ProgressBar)

public:
    /// Real seconds between leaving a wave and its marker turning.
    static constexpr double MARK_DELAY = 0.5;

    /// Template of one marker (an Image).
    engine::Ref<engine::GameObject> m_itemWave;
    /// Parent of the markers.
    engine::Ref<engine::Transform> m_content;
    /// [0] wave to come, [1] wave cleared, [2] the last wave.
    std::vector<std::string> m_sprites;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    /// Makes `count` markers, the last one the boss wave's.
    void OnInitProgressWave(int count);
    /// `wave` (the wave just left) is marked cleared after MARK_DELAY.
    void OnUpdateProgressWave(int wave);

    const std::vector<engine::Ref<engine::Image>>& markers() const { return m_itemWaves; }

private:
    engine::Routine IMarkWave(int wave);
    const std::string& Sprite(size_t index) const;

    std::vector<engine::Ref<engine::Image>> m_itemWaves;
};

}  // namespace game
