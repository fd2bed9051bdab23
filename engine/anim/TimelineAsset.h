#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/TimelineTrack.h"

namespace engine {

/// A timeline: a tree of tracks and a duration, loaded from `content/timelines/<name>.json`:
///
///     { "duration": 6,
///       "markers": [ {"time": 6, "method": "OnFinish"} ],
///       "tracks": [
///         {"type": "group", "name": "ok", "children": [
///           {"type": "marker", "name": "ok-board", "binding": "board", "markers": [{"time": 2, "method":
///           "OnTrigger"}]},
///           {"type": "activation", "name": "ok-door", "binding": "door", "clips": [{"start": 1, "end": 3}]} ]},
///         {"type": "animation", "name": "hero", "binding": "hero",
///          "clips": [{"start": 0, "end": 2, "animation": "run", "loop": true, "track": 0}]} ] }
///
/// Top-level "markers" go on a marker track named "Markers" bound to the player's own object.
/// A marker may carry "arg" (number, text or bool). Without "duration" it is the last marker
/// or clip end. Bad entries are logged and skipped.
class TimelineAsset {
public:
    static std::shared_ptr<TimelineAsset> FromJson(const nlohmann::json& json, const std::string& name);
    static std::shared_ptr<TimelineAsset> Parse(const std::string& text, const std::string& name);
    static std::shared_ptr<TimelineAsset> Load(const std::string& path, const std::string& name);

    explicit TimelineAsset(std::string name);
    /// Deep copy, so each timeline player can mute its own tracks.
    TimelineAsset(const TimelineAsset& other);
    TimelineAsset& operator=(const TimelineAsset&) = delete;

    const std::string& name() const { return m_name; }
    double duration() const { return m_duration; }
    void SetDuration(double seconds) { m_duration = seconds; }
    const std::vector<std::unique_ptr<TimelineTrack>>& GetRootTracks() const { return m_roots; }
    /// Every non-group track, depth first in file order.
    std::vector<TimelineTrack*> GetOutputTracks() const;
    /// Every track, groups included, depth first.
    std::vector<TimelineTrack*> GetAllTracks() const;
    /// The first track with this name, or nullptr.
    TimelineTrack* FindTrack(std::string_view name) const;
    TimelineTrack& AddRootTrack(std::unique_ptr<TimelineTrack> track);

private:
    std::string m_name;
    double m_duration = 0.0;
    std::vector<std::unique_ptr<TimelineTrack>> m_roots;
};

}  // namespace engine
