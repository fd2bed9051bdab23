#pragma once

namespace engine {

class RectTransform;

/// Runs UI layout: content size fitters from the leaves up, then every rectangle and layout
/// group from the top down. The UI module runs it over every canvas each frame; code that needs
/// the result at once (reading sizes right after building a list) runs it on a subtree.
class LayoutRebuilder {
public:
    /// Lays out the subtree under `root` now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
