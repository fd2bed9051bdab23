#pragma once

#include <cstdint>

namespace engine {

class Component;
class RectTransform;

/// Runs UI layout: content size fitters from the leaves up, then every rectangle and layout
/// group from the top down. The UI module runs it over a root canvas in a frame after something
/// under that canvas that layout reads changed (see MarkLayoutDirty); code that needs the
/// result at once (reading sizes right after building a list) runs it on a subtree.
class LayoutRebuilder {
public:
    /// Lays out the subtree under `root` now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    /// What a change of an element is to layout, which decides whether layout reads it.
    enum class Change {
        /// Where the element sits (its anchored position): read by a layout group above it.
        Position,
        /// The element's rectangle (anchors, pivot, size): read by the layout groups, fitters
        /// and safe areas at and under it, and by a group or fitter above it. (Its own subtree
        /// is placed again at once.)
        Rectangle,
        /// The element's natural size (a text, an image, a layout element): read by a fitter
        /// on it and a layout group above it.
        Content,
        /// The settings of a layout group, fitter or safe area.
        Settings,
    };
    /// Notes a change of `changed`: when some layout reads it, the root canvas above it is
    /// laid out again (only that one). Changes of the object tree are seen without it. A
    /// Transform moved directly keeps its place until its canvas is laid out again.
    static void MarkLayoutDirty(const Component& changed, Change change);
    /// Notes a change that layout reads without saying where: every canvas is laid out again.
    static void MarkLayoutDirty() { ++s_revision; }
    /// Counts the changes noted with MarkLayoutDirty() (the form without a component).
    static uint64_t revision() { return s_revision; }

private:
    static inline uint64_t s_revision = 0;
};

}  // namespace engine
