#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/CutsceneResetData.h"

namespace engine {
class Collider2D;
class GameObject;
class PlayableDirector;
}  // namespace engine

namespace game {

/// A cutscene trigger: a timeline player with a trigger zone. The player walking into the zone,
/// or a level trigger key, starts the scene; the bars close, the timeline plays while the
/// player stands still, the timeline's markers (or a skip, or a board's Stop) begin the end, the
/// bars open and the object destroys itself. A skipped scene applies its reset list.
class ObjectActions : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectActions)

public:
    enum class State { None = 0, Begin = 1, BeginFinish = 2, Finish = 3 };

    /// A level trigger key that also starts the scene (empty: only the zone does).
    std::string triggerKey;
    /// Seconds of the cinematic bars' closing and opening.
    float transitionDuration = 2.0f;
    /// The bars close fully at the start (false: only the thin cutscene bars).
    bool activeBeginTransition = true;
    /// The bars close fully before the end (false: the scene ends without it).
    bool activeFinishTransition = true;
    /// The level's music is muted while the scene plays.
    bool stopMusic = true;
    /// The scene's actors and props, destroyed at the end.
    engine::Ref<engine::GameObject> cutsceneObject;
    /// Applied only when the player skipped.
    std::vector<CutsceneResetData> resetList;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Timeline marker (and the hub's beginFinishEvent): the closing transition begins.
    void OnBeginFinish();
    /// Timeline marker: the scene has ended.
    void OnFinish();

    // Hub handlers.
    void OnTrigger(const std::string& key, bool state);
    void OnNextAction();
    void OnPause(bool pause);
    void OnActiveGroup(bool active, const std::vector<std::string>& groups);
    void OnUpdateSpeed(float value);
    void OnSkip();

    State state() const { return m_state; }
    bool isSkip() const { return m_isSkip; }
    engine::PlayableDirector* playable() const;

private:
    /// The level-0 rule of the zone: the first level's scene may be switched off remotely.
    static bool HiddenOnFirstLevel();
    void RequestStart();
    engine::Routine IStartCutscene();
    void BeginCutscene();
    void PlayTimeline();
    void CloseCutscene();
    void SetZoneEnabled(bool enabled);
    /// Ends a scene that cannot play on (no timeline, or a timeline that ran out without its
    /// closing markers), without applying the reset list.
    void Abort(const std::string& why);

    engine::Ref<engine::PlayableDirector> m_playable;
    State m_state = State::None;
    bool m_isSkip = false;
    bool m_starting = false;
    bool m_abort = false;
    bool m_subscribed = false;
    bool m_closed = false;
};

}  // namespace game
