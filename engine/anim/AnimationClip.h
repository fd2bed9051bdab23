#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/MessageArg.h"

namespace engine {

/// How a legacy clip behaves at its end: stop (Once), start again (Loop), play back and forth
/// (PingPong), or hold the last pose and keep playing (ClampForever).
enum class ClipWrapMode { Once, Loop, PingPong, ClampForever };

/// A legacy animation clip: curves of object properties over `length` seconds, and events that
/// send a message to the animated object at their time. A curve drives `property` of the object
/// at `path` below the animated one ("" for itself): localPosition.x/.y/.z, localScale.x/.y/.z,
/// localRotation.z, active (on above 0.5), or a property registered with
/// LegacyAnimation::RegisterProperty.
class AnimationClip {
public:
    struct Binding {
        std::string path;
        std::string property;
        AnimationCurve curve;
    };
    struct ClipEvent {
        float time = 0.0f;
        std::string function;
        MessageArg arg;
    };

    AnimationClip(std::string name, float length, ClipWrapMode wrapMode);

    const std::string& name() const { return m_name; }
    float length() const { return m_length; }
    ClipWrapMode wrapMode() const { return m_wrapMode; }
    const std::vector<Binding>& bindings() const { return m_bindings; }
    /// Events by time.
    const std::vector<ClipEvent>& events() const { return m_events; }

    void AddCurve(std::string path, std::string property, AnimationCurve curve);
    void AddEvent(ClipEvent event);

private:
    std::string m_name;
    float m_length;
    ClipWrapMode m_wrapMode;
    std::vector<Binding> m_bindings;
    std::vector<ClipEvent> m_events;
};

}  // namespace engine
