#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Which of the 32 layers collide with which (solid contacts and triggers alike). Every pair
/// collides until told otherwise. Queries are not affected; they take a layer mask.
///
/// The configuration file (content/config/layers.json) names layers and lists the pairs that
/// do not collide; "*" stands for every layer:
///
///     { "layers": [ { "index": 8, "name": "ground" }, { "index": 9, "name": "player" } ],
///       "ignore": [ ["player", "player"], ["border", "*"] ] }
class LayerCollisionMatrix {
public:
    /// True when objects on layers a and b collide.
    static bool ShouldCollide(int a, int b);
    /// Switches collisions between two layers off (ignore) or back on. Out of range is ignored.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    /// True when collisions between the two layers are switched off.
    static bool GetIgnoreLayerCollision(int a, int b);
    /// Bit mask of the layers that `layer` collides with (0 for an out-of-range layer).
    static uint32_t GetLayerCollisionMask(int layer);
    /// Sets the layers `layer` collides with (kept symmetric).
    static void SetLayerCollisionMask(int layer, uint32_t mask);
    /// Every pair collides again.
    static void Reset();

    /// Applies a configuration: the built-in layer names, then the named layers, then the
    /// ignored pairs. Bad entries are logged and skipped; text that is not a configuration
    /// object is logged and changes nothing. `source` names the text in log lines.
    static bool LoadJson(std::string_view text, std::string_view source = "layers");
    /// Reads and applies a configuration file; false (with a log line, nothing changed) when
    /// the file cannot be read or parsed.
    static bool LoadFile(const std::string& path);

    /// Mask of the layers with these names; unknown names are logged and add nothing.
    static uint32_t MaskFromNames(const std::vector<std::string>& names);

    /// Goes up by one with every change, so the physics world knows when to refilter.
    static uint64_t revision();

private:
    static std::array<uint32_t, 32>& Masks();
    static uint64_t& Revision();
};

}  // namespace engine
