#pragma once

#include <cstdint>

namespace engine {

class RectTransform;

/// Runs UI layout: content size fitters from the leaves up, then every rectangle and layout
/// group from the top down. The UI module runs it over every canvas in a frame after something
/// that layout reads changed (see MarkLayoutDirty); code that needs the result at once (reading
/// sizes right after building a list) runs it on a subtree.
class LayoutRebuilder {
public:
    /// Lays out the subtree under `root` now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    /// Notes a change that layout reads: a rectangle, a layout group, element or fitter
    /// setting, or the natural size of a text or image. Changes of the object tree are seen
    /// without it. A Transform moved directly keeps its place until the next layout.
    static void MarkLayoutDirty() { ++s_revision; }
    /// Counts the changes noted with MarkLayoutDirty.
    static uint64_t revision() { return s_revision; }

private:
    static inline uint64_t s_revision = 0;
};

}  // namespace engine
