#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The named sorting layers, back to front. Renderers draw by layer, then by order in layer.
/// The built-in list is Background, Default, Foreground, Effect, UI; content can replace it.
class SortingLayers {
public:
    /// Position of a layer (0 is drawn first); an unknown name counts as "Default" and is
    /// logged once.
    static int IndexOf(std::string_view name);
    /// Replaces the list; "Default" is added at the front when missing.
    static void SetNames(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    /// Back to the built-in list.
    static void Reset();
};

}  // namespace engine
