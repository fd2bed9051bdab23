#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteDef.h"

namespace engine {

/// The placeholder sprites by name (content/sprites.json). A name the table does not know is
/// drawn as a magenta box labelled with the name, and logged once.
///
/// File shape: `{ "pixelsPerUnit": 100, "sortingLayers": ["Background", "Default", ...],
/// "sprites": { "player": { "color": "#3a7bd5", "size": [0.8, 1.2], "shape": "rect",
/// "outline": "#ffffff", "outlineWidth": 2, "label": "P", "labelColor": "#000000",
/// "facing": true } } }`. Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1. Shapes:
/// rect, rounded, circle, triangle, diamond, capsule, hole, none, spikes, burst, flame; "count"
/// gives the teeth of spikes or the points of a burst. "parts" lists shapes drawn over the main
/// one: `{"shape": "circle", "at": [0.2, 0.25], "size": [0.2, 0.2], "color": "#ffffff",
/// "outline": "#000000", "outlineWidth": 1, "rotation": 0, "count": 0}`, with "at" (centre) and
/// "size" as fractions of the drawn size, so a sprite with eyes, a helmet and a gun scales and
/// flips as one. An entry with a bad part is skipped whole, with a warning.
class SpriteTable {
public:
    /// Canvas pixels per world unit of a sprite's native size.
    static float pixelsPerUnit();

    /// Replaces the table with a file's sprites; false (table unchanged, error logged) when the
    /// file is missing or malformed. Single bad entries are skipped with a warning.
    static bool LoadFile(const std::string& path);
    /// Same from JSON text; `source` names it in log lines.
    static bool LoadJson(std::string_view json, std::string_view source = "sprites");
    /// Adds or replaces one sprite.
    static void Add(SpriteDef sprite);
    /// The named sprite, or nullptr.
    static const SpriteDef* Find(std::string_view name);
    /// The named sprite, or the stand-in for a missing one (logged the first time).
    static const SpriteDef& Get(std::string_view name);
    static std::vector<std::string> Names();
    /// Empties the table (and forgets which missing names were logged).
    static void Clear();
    /// Changes whenever sprites are added, replaced or cleared: a sprite kept by address from
    /// Get stays valid while it is the same.
    static uint64_t revision();
};

}  // namespace engine
