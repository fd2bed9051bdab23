#pragma once

namespace engine {

class RectTransform;

/// The sizes layout reads from an element, per axis (0 horizontal, 1 vertical): a
/// LayoutElement's override, else its layout group's, else its graphic's natural size.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    /// True when a LayoutElement takes the element out of its parent's layout.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
