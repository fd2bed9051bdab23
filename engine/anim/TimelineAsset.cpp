/*
 * Builds a tree of timeline tracks from JSON and answers flat queries over it. Parse and Load both
 * end in FromJson, which reads the root markers and the track list, recursing through ReadTrack
 * for groups, and then settles the duration. Bad entries cost only themselves: they are warned
 * about and left out, while a root that is not an object fails the whole load with nullptr. The
 * asset owns its tracks, so the raw pointers handed out by the queries last only as long as the
 * asset does.
 */
#include "engine/anim/TimelineAsset.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/anim/JsonFields.h"

namespace engine {

namespace {

using nlohmann::json;

// Maps the "type" text to a kind; "signal" is a second spelling of "marker". On false `out` is
// left unwritten, so the caller must not read it.
bool ParseKind(const std::string& text, TimelineTrack::Kind& out) {
    using K = TimelineTrack::Kind;
    if (text == "group")
        out = K::Group;
    else if (text == "marker" || text == "signal")
        out = K::Marker;
    else if (text == "activation")
        out = K::Activation;
    else if (text == "animation")
        out = K::Animation;
    else
        return false;
    return true;
}

// Appends the usable entries of `markers` to the track. Anything but an array is passed over
// without a warning.
void ReadMarkers(TimelineTrack& track, const json& markers, const JsonFields& in) {
    if (!markers.is_array()) return;
    for (const auto& m : markers) {
        TimelineTrack::Marker marker;
        marker.time = in.Double(m, "time", 0.0);
        marker.method = in.String(m, "method", "");
        // A marker at exactly 0 is kept; only negative times are refused.
        if (marker.method.empty() || marker.time < 0.0) {
            in.Warn("track '" + track.name() + "': a marker without a method (or before 0) was skipped");
            continue;
        }
        // The order of the tests matters: is_number() is also true for integers, so the integer
        // test has to come first for 3 to arrive as an int and 3.5 as a float. A null arg counts
        // as no arg and gives no warning.
        if (m.contains("arg")) {
            const json& a = m["arg"];
            if (a.is_boolean())
                marker.arg = a.get<bool>();
            else if (a.is_number_integer())
                marker.arg = a.get<int>();
            else if (a.is_number())
                marker.arg = a.get<float>();
            else if (a.is_string())
                marker.arg = a.get<std::string>();
            else if (!a.is_null())
                in.Warn("track '" + track.name() + "': marker '" + marker.method +
                        "' has an unusable arg; none passed");
        }
        // AddMarker sorts by time, so the file may list markers in any order.
        track.AddMarker(std::move(marker));
    }
}

// Reads one track and, for a group, its whole subtree. Returns nullptr for a skipped track, and
// callers drop it; a skipped group takes its children with it. `depth` is 0 for a root track and
// grows by one per enclosing group.
std::unique_ptr<TimelineTrack> ReadTrack(const json& node, const JsonFields& in, int depth) {
    if (!node.is_object()) {
        in.Warn("a track that is not an object was skipped");
        return nullptr;
    }
    std::string type = in.String(node, "type", "");
    // An unnamed track takes its type as its name, so warnings and FindTrack still have something
    // to go by.
    std::string name = in.String(node, "name", type);
    TimelineTrack::Kind kind;
    if (!ParseKind(type, kind)) {
        in.Warn("track '" + name + "' has the unknown type '" + type + "'; skipped");
        return nullptr;
    }
    auto track = std::make_unique<TimelineTrack>(kind, name);
    track->muted = in.Bool(node, "muted", false);
    track->SetBinding(in.String(node, "binding", ""));
    if (kind == TimelineTrack::Kind::Group) {
        // Bounds the recursion on nested data: groups at depths 0 to 16 are read, one at depth 17
        // is dropped. Other kinds do not recurse and are not limited.
        if (depth > 16) {
            in.Warn("groups nested too deep; '" + name + "' skipped");
            return nullptr;
        }
        if (node.contains("children") && node["children"].is_array()) {
            for (const auto& child : node["children"]) {
                if (auto c = ReadTrack(child, in, depth + 1)) track->AddChild(std::move(c));
            }
        }
        // Leaving here means "markers" and "clips" written on a group are ignored.
        return track;
    }
    if (node.contains("markers")) ReadMarkers(*track, node["markers"], in);
    if (node.contains("clips") && node["clips"].is_array()) {
        for (const auto& c : node["clips"]) {
            TimelineTrack::Clip clip;
            clip.start = std::max(in.Double(c, "start", 0.0), 0.0);
            // A missing end falls back to the already clamped start, giving a clip of zero length:
            // start -1 without an end becomes 0 to 0. An end before the start is put right later
            // by AddClip.
            clip.end = std::max(in.Double(c, "end", clip.start), 0.0);
            clip.animation = in.String(c, "animation", "");
            clip.loop = in.Bool(c, "loop", false);
            clip.skeletonTrack = std::max(in.Int(c, "track", 0), 0);
            // Only animation tracks need an animation name; an activation clip is complete with
            // its times alone.
            if (kind == TimelineTrack::Kind::Animation && clip.animation.empty()) {
                in.Warn("track '" + name + "': an animation clip without an animation was skipped");
                continue;
            }
            track->AddClip(std::move(clip));
        }
    }
    return track;
}

// Walks the tree depth first, parent before children. Children are visited even when `groups` is
// false and the group itself is left out, so nested output tracks are still found.
void Collect(const std::vector<std::unique_ptr<TimelineTrack>>& tracks, bool groups, std::vector<TimelineTrack*>& out) {
    for (const auto& t : tracks) {
        if (!t->isGroup() || groups) out.push_back(t.get());
        Collect(t->children(), groups, out);
    }
}

}  // namespace

TimelineAsset::TimelineAsset(std::string name) : m_name(std::move(name)) {}

TimelineAsset::TimelineAsset(const TimelineAsset& other) : m_name(other.m_name), m_duration(other.m_duration) {
    // Roots have no parent, hence nullptr; Clone links the deeper levels to their new parents.
    for (const auto& root : other.m_roots) m_roots.push_back(root->Clone(nullptr));
}

std::vector<TimelineTrack*> TimelineAsset::GetOutputTracks() const {
    std::vector<TimelineTrack*> out;
    Collect(m_roots, false, out);
    return out;
}

std::vector<TimelineTrack*> TimelineAsset::GetAllTracks() const {
    std::vector<TimelineTrack*> out;
    Collect(m_roots, true, out);
    return out;
}

// Searches groups as well as output tracks, so with duplicate names the first in depth-first order
// wins. The list is rebuilt on each call.
TimelineTrack* TimelineAsset::FindTrack(std::string_view name) const {
    for (TimelineTrack* t : GetAllTracks()) {
        if (t->name() == name) return t;
    }
    return nullptr;
}

// The duration is not recalculated here. The returned reference stays good when more roots are
// added, because the vector moves the owning pointers and not the tracks.
TimelineTrack& TimelineAsset::AddRootTrack(std::unique_ptr<TimelineTrack> track) {
    m_roots.push_back(std::move(track));
    return *m_roots.back();
}

std::shared_ptr<TimelineAsset> TimelineAsset::FromJson(const json& root, const std::string& name) {
    JsonFields in("timeline '" + name + "'");
    if (!root.is_object()) {
        in.Error("the data is not a JSON object");
        return nullptr;
    }
    auto asset = std::make_shared<TimelineAsset>(name);
    if (root.contains("markers")) {
        // Added before the listed tracks, so it comes first in every traversal. Its binding stays
        // empty, which means the player's own object.
        auto own = std::make_unique<TimelineTrack>(TimelineTrack::Kind::Marker, "Markers");
        ReadMarkers(*own, root["markers"], in);
        asset->AddRootTrack(std::move(own));
    }
    if (root.contains("tracks")) {
        if (!root["tracks"].is_array()) {
            in.Warn("'tracks' is not a list; ignored");
        } else {
            for (const auto& t : root["tracks"]) {
                if (auto track = ReadTrack(t, in, 0)) asset->AddRootTrack(std::move(track));
            }
        }
    }
    // The end is computed first because it is the default for a missing "duration": a marker at 6
    // and a clip ending at 3 give 6. An explicit duration is kept even when it is shorter than the
    // content, and 0 is accepted too.
    double end = 0.0;
    for (const auto& t : asset->m_roots) end = std::max(end, t->EndTime());
    double duration = in.Double(root, "duration", end);
    if (duration < 0.0) {
        in.Warn("negative duration; using the last marker or clip");
        duration = end;
    }
    asset->m_duration = duration;
    return asset;
}

// Text that cannot be parsed gives nullptr, whereas an empty object gives a timeline with no
// tracks and duration 0.
std::shared_ptr<TimelineAsset> TimelineAsset::Parse(const std::string& text, const std::string& name) {
    json root;
    if (!JsonFields::Parse(text, root, "timeline '" + name + "'")) return nullptr;
    return FromJson(root, name);
}

std::shared_ptr<TimelineAsset> TimelineAsset::Load(const std::string& path, const std::string& name) {
    json root;
    if (!JsonFields::Load(path, root)) return nullptr;
    return FromJson(root, name);
}

}  // namespace engine
