/*
 * Holds the track tree's structure and keeps its contents in order. Parents own their children,
 * while the link back to the parent is a plain pointer that AddChild and Clone must set. Muting is
 * looked up through those links, and end times are gathered down through the children.
 */
#include "engine/anim/TimelineTrack.h"

#include <algorithm>

namespace engine {

TimelineTrack::TimelineTrack(Kind kind, std::string name) : m_kind(kind), m_name(std::move(name)) {}

std::unique_ptr<TimelineTrack> TimelineTrack::Clone(TimelineTrack* parent) const {
    auto copy = std::make_unique<TimelineTrack>(m_kind, m_name);
    copy->muted = muted;
    copy->m_binding = m_binding;
    copy->m_parent = parent;
    copy->m_markers = m_markers;
    copy->m_clips = m_clips;
    // Passing the new copy as parent keeps the links inside the copied tree, so muting a copied
    // group never touches the original.
    for (const auto& child : m_children) copy->m_children.push_back(child->Clone(copy.get()));
    return copy;
}

bool TimelineTrack::IsMutedInHierarchy() const {
    for (const TimelineTrack* t = this; t; t = t->m_parent) {
        if (t->muted) return true;
    }
    return false;
}

// Muted tracks count too, so muting does not shorten the result; an empty track gives 0.
double TimelineTrack::EndTime() const {
    double end = 0.0;
    for (const Marker& m : m_markers) end = std::max(end, m.time);
    for (const Clip& c : m_clips) end = std::max(end, c.end);
    for (const auto& child : m_children) end = std::max(end, child->EndTime());
    return end;
}

TimelineTrack& TimelineTrack::AddChild(std::unique_ptr<TimelineTrack> child) {
    child->m_parent = this;
    m_children.push_back(std::move(child));
    return *m_children.back();
}

void TimelineTrack::AddMarker(Marker marker) {
    // upper_bound inserts after markers of equal time, so those keep the order in which they were
    // added.
    auto at = std::upper_bound(m_markers.begin(), m_markers.end(), marker.time,
                               [](double t, const Marker& m) { return t < m.time; });
    m_markers.insert(at, std::move(marker));
}

void TimelineTrack::AddClip(Clip clip) {
    // Guarantees start <= end: 3 to 1 is stored as 1 to 3. Clips stay in insertion order, unlike
    // markers.
    if (clip.end < clip.start) std::swap(clip.start, clip.end);
    m_clips.push_back(std::move(clip));
}

}  // namespace engine
