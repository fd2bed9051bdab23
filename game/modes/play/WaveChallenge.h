#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "game/modes/challenge/ChallengeWave.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ObjectBase;

/// One wave of a challenge level, placed once per wave in the level template: every damageable
/// object under it (inactive ones included) is a member, and so is the offspring of a splitting
/// member. Each kill of the current wave recounts the members; when the last is dead the game
/// slows down for 2 s, then the camera looks at the way on to the next wave; the end wave
/// instead clears the level's remaining points (which opens its exits) and raises the trigger
/// that opens the way home.
///
/// A member counts as dead once it is gone, once its death has been declared, or once it is out
/// of health while active (a member not yet switched on has not been given its health yet).
/// Every recount drops every dead member, so no kill is ever left uncounted.
class WaveChallenge final : public ChallengeWave {
    ENGINE_COMPONENT(WaveChallenge)

public:
    /// Seconds of slow motion when the wave is cleared.
    static constexpr float SLOW_MOTION_SECONDS = 2.0f;
    /// Seconds the wave's own camera stays shown after a camera request.
    static constexpr float CAMERA_SECONDS = 2.0f;

    /// The level's last wave: clearing it reports the remaining points and raises m_keyDoorHome.
    bool m_isEndWave = false;
    /// Trigger key raised (on) when the end wave is cleared.
    std::string m_keyDoorHome;
    /// The exit towards the next wave, looked at when this wave is cleared.
    engine::Ref<engine::Transform> m_outDoorNextWave;
    /// An optional camera object shown at a camera request's position for 2 s.
    engine::Ref<engine::GameObject> m_virtualCamera;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// A kill in wave `wave`: drops the dead members; an emptied list clears the wave.
    void OnUpdateMonsterInWave(int wave);
    /// A splitting member's offspring join its wave.
    void OnAddMonsterToCurrentWave(engine::GameObject* monster, const std::vector<engine::GameObject*>& offspring);
    void OnUpdateTargetCamera(engine::Vector3 position);

    /// Members still counted.
    size_t memberCount() const { return m_maxObjectBase.size(); }
    bool cleared() const { return m_cleared; }

private:
    static bool IsDead(const engine::Ref<ObjectBase>& member);
    void Clear();
    engine::Routine IHideCamera();

    std::vector<engine::Ref<ObjectBase>> m_maxObjectBase;
    bool m_cleared = false;
    engine::CoroutineHandle m_hideCamera;
};

}  // namespace game
