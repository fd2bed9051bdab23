#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/LegacyClipSet.h"
#include "engine/anim/LegacyClipState.h"
#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

/// The legacy clip player: plays one named clip at a time on its object (clips from the set
/// m_clipSetName, or added in code). Each Update moves the playing clip by the scaled frame
/// delta x its speed, sends its events passed (once per pass), and poses the curves. A Once
/// clip stops at its end (posed at the end, time back to 0); ClampForever holds the end; Loop
/// and PingPong go on.
class LegacyAnimation final : public Behaviour {
    ENGINE_COMPONENT(LegacyAnimation)

public:
    using PropertySetter = std::function<void(GameObject& target, float value)>;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void Update() override;

    /// Loads the clips of a set (adds them to those already held).
    bool SetClipSet(std::string_view name);
    /// Adds a clip (replacing one of the same name).
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    const AnimationClip* GetClip(std::string_view name) const;
    int clipCount() const { return static_cast<int>(m_states.size()); }

    /// Plays the clip from its start and stops the others; false for an unknown name. Without a
    /// name it plays m_clipName.
    bool Play(std::string_view clipName = {});
    void Stop();
    void Stop(std::string_view clipName);
    bool IsPlaying(std::string_view clipName) const;
    /// True while any clip plays.
    bool isPlaying() const;
    /// The state of a clip (time, speed, wrap mode...), or nullptr.
    LegacyClipState* GetState(std::string_view clipName);
    /// Poses the object from every playing clip at its current time now (no events).
    void Sample();

    /// Lets clips drive another property ("Image.color.a"...): `setter` gets the target object.
    static void RegisterProperty(std::string property, PropertySetter setter);

    /// Editor fields.
    std::string m_clipSetName;
    std::string m_clipName;
    bool m_playAutomatically = false;

private:
    void Advance(LegacyClipState& state, float delta);
    void FireEvents(const LegacyClipState& state, double from, double to, bool inclusive);
    void Apply(const LegacyClipState& state);
    void ApplyValue(const AnimationClip::Binding& binding, float value);

    std::vector<std::unique_ptr<LegacyClipState>> m_states;
    std::vector<std::string> m_warned;
};

}  // namespace engine
