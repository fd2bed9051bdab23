/*
 * Keeps the process-wide table of sprite definitions, read from JSON or added one by one, and
 * hands out pointers and references into it. A load parses into a local map through ReadSprite and
 * ReadPart and replaces the shared state only at the end, so a file that is refused leaves the old
 * table in use. Lookups of unknown names get a placeholder that is kept in a second map. Loads,
 * Add and Clear raise a revision number, by which holders of a pointer notice that they must look
 * the name up again.
 */
#include "engine/render/SpriteTable.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/platform/File.h"
#include "engine/platform/JsonDepth.h"
#include "engine/platform/Log.h"
#include "engine/render/RichText.h"
#include "engine/render/SortingLayers.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Placeholders live in their own map so that Find and Names don't report them as real sprites. A
// std::map leaves its elements in place when others are inserted, so references already handed out
// survive a new entry.
struct State {
    std::map<std::string, SpriteDef, std::less<>> sprites;
    std::map<std::string, SpriteDef, std::less<>> missing;
    float pixelsPerUnit = 100.0f;
};

// Kept outside State so that Clear, which resets State, can't turn it back: a repeated number
// would make a stale pointer look current.
uint64_t g_revision = 1;

// Bounds on what one entry may ask for, so a broken table cannot make a frame draw without end.
constexpr size_t MAX_PARTS = 24;
constexpr int MAX_COUNT = 64;

State& S() {
    static State state;
    return state;
}

// Text goes to the rich text colour parser; a list needs three or four numbers, with alpha 1 when
// it is left out. [1, 0.5, 0] becomes (1, 0.5, 0, 1). Anything else gives nullopt, which callers
// turn into an error text.
std::optional<Color> ReadColor(const Json& value) {
    if (value.is_string()) return RichText::ParseColor(value.get<std::string>());
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        float c[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) return std::nullopt;
            c[i] = value[i].get<float>();
        }
        return Color(c[0], c[1], c[2], c[3]);
    }
    return std::nullopt;
}

// Names must match exactly, case included: "Circle" is unknown while "circle" is found.
std::optional<SpriteShape> ReadShape(const std::string& name) {
    static const std::pair<const char*, SpriteShape> SHAPES[] = {
        {"rect", SpriteShape::Rect},         {"rounded", SpriteShape::RoundedRect}, {"circle", SpriteShape::Circle},
        {"triangle", SpriteShape::Triangle}, {"diamond", SpriteShape::Diamond},     {"capsule", SpriteShape::Capsule},
        {"hole", SpriteShape::Hole},         {"none", SpriteShape::None},           {"spikes", SpriteShape::Spikes},
        {"burst", SpriteShape::Burst},       {"flame", SpriteShape::Flame},
    };
    for (const auto& [key, shape] : SHAPES) {
        if (name == key) return shape;
    }
    return std::nullopt;
}

// Takes numbers of any sign, because it also reads positions; a caller that needs a positive size
// checks that itself.
std::optional<Vector2> ReadPair(const Json& value) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return std::nullopt;
    return Vector2{value[0].get<float>(), value[1].get<float>()};
}

// Reads one part of a sprite drawn from several shapes; an error text when it is wrong.
std::string ReadPart(const Json& entry, SpritePart& out) {
    if (!entry.is_object()) return "is not an object";
    if (!entry.contains("shape") || !entry["shape"].is_string()) return "has no shape";
    auto shape = ReadShape(entry["shape"].get<std::string>());
    // ReadShape knows "hole", but a part may not be one, so it is refused with the same message as
    // an unknown name.
    if (!shape || *shape == SpriteShape::Hole)
        return "has an unknown shape '" + entry["shape"].get<std::string>() + "'";
    out.shape = *shape;
    if (entry.contains("at")) {
        auto at = ReadPair(entry["at"]);
        if (!at) return "at is not [x, y]";
        out.at = *at;
    }
    if (entry.contains("size")) {
        auto size = ReadPair(entry["size"]);
        if (!size || size->x <= 0.0f || size->y <= 0.0f) return "size is not a positive [width, height]";
        out.size = *size;
    }
    if (entry.contains("rotation")) {
        if (!entry["rotation"].is_number()) return "rotation is not a number";
        out.rotation = entry["rotation"].get<float>();
    }
    // Without this key the part's colour keeps its default; a key that is present but unreadable
    // fails the part rather than falling back.
    if (entry.contains("color")) {
        out.color = ReadColor(entry["color"]);
        if (!out.color) return "has an unreadable color";
    }
    if (entry.contains("outline")) {
        out.outline = ReadColor(entry["outline"]);
        if (!out.outline) return "has an unreadable outline colour";
    }
    if (entry.contains("outlineWidth")) {
        if (!entry["outlineWidth"].is_number()) return "outlineWidth is not a number";
        out.outlineWidth = std::max(0.0f, entry["outlineWidth"].get<float>());
    }
    if (entry.contains("count")) {
        if (!entry["count"].is_number_integer()) return "count is not a whole number";
        // Out-of-range counts are pulled in, not refused: 200 becomes 64 and -3 becomes 0, which
        // the painter reads as the default count.
        out.count = std::clamp(entry["count"].get<int>(), 0, MAX_COUNT);
    }
    return {};
}

// Reads one entry; an error text when something in it is wrong.
std::string ReadSprite(const std::string& name, const Json& entry, SpriteDef& out) {
    if (!entry.is_object()) return "is not an object";
    out.name = name;
    if (entry.contains("color")) {
        auto c = ReadColor(entry["color"]);
        if (!c) return "has an unreadable color";
        out.color = *c;
    }
    if (entry.contains("size")) {
        const Json& size = entry["size"];
        if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number()) {
            return "size is not [width, height]";
        }
        out.size = {size[0].get<float>(), size[1].get<float>()};
        // Zero is refused too, so a loaded entry has a native size that is positive on both sides.
        if (out.size.x <= 0.0f || out.size.y <= 0.0f) return "size must be positive";
    }
    if (entry.contains("shape")) {
        if (!entry["shape"].is_string()) return "shape is not text";
        auto shape = ReadShape(entry["shape"].get<std::string>());
        if (!shape) return "has an unknown shape '" + entry["shape"].get<std::string>() + "'";
        out.shape = *shape;
    }
    if (entry.contains("outline")) {
        auto c = ReadColor(entry["outline"]);
        if (!c) return "has an unreadable outline colour";
        out.outline = *c;
    }
    if (entry.contains("outlineWidth")) {
        if (!entry["outlineWidth"].is_number()) return "outlineWidth is not a number";
        out.outlineWidth = std::max(0.0f, entry["outlineWidth"].get<float>());
    }
    if (entry.contains("label")) {
        if (!entry["label"].is_string()) return "label is not text";
        out.label = entry["label"].get<std::string>();
    }
    if (entry.contains("labelColor")) {
        auto c = ReadColor(entry["labelColor"]);
        if (!c) return "has an unreadable labelColor";
        out.labelColor = *c;
    } else {
        // Without a labelColor the label gets black on bright fills and white on dark ones. Yellow
        // (1, 1, 0) gives 0.886, above 0.6, so black; red (1, 0, 0) gives 0.299, so white. This
        // has to run after the colour was read above.
        float luminance = 0.299f * out.color.r + 0.587f * out.color.g + 0.114f * out.color.b;
        out.labelColor = luminance > 0.6f ? Color::black() : Color::white();
    }
    if (entry.contains("facing")) {
        if (!entry["facing"].is_boolean()) return "facing is not true or false";
        out.facing = entry["facing"].get<bool>();
    }
    if (entry.contains("count")) {
        if (!entry["count"].is_number_integer()) return "count is not a whole number";
        out.count = std::clamp(entry["count"].get<int>(), 0, MAX_COUNT);
    }
    if (entry.contains("parts")) {
        const Json& parts = entry["parts"];
        if (!parts.is_array()) return "parts is not a list";
        // Too many parts fail the whole sprite; the list is not cut short.
        if (parts.size() > MAX_PARTS) return "has more than " + std::to_string(MAX_PARTS) + " parts";
        for (size_t i = 0; i < parts.size(); ++i) {
            SpritePart part;
            std::string problem = ReadPart(parts[i], part);
            // One bad part fails the whole sprite. Parts are numbered from 1 in the message, so
            // index 0 reads "part 1 has no shape".
            if (!problem.empty()) return "part " + std::to_string(i + 1) + " " + problem;
            out.parts.push_back(part);
        }
    }
    return {};
}

}  // namespace

float SpriteTable::pixelsPerUnit() { return S().pixelsPerUnit; }

// Returns false, with the previous table untouched, when the file can't be read or LoadJson
// refuses its text.
bool SpriteTable::LoadFile(const std::string& path) {
    std::string text;
    if (std::string why; !File::ReadAll(path, text, &why)) {
        Log::Error("Cannot read the sprite table " + path + ": " + why);
        return false;
    }
    return LoadJson(text, path);
}

// Fails only when the root or its "sprites" is not an object. Lesser mistakes are logged and
// passed over, and the load still returns true.
bool SpriteTable::LoadJson(std::string_view text, std::string_view source) {
    // The nesting depth is checked before parsing. Parsing runs with exceptions off and marks bad
    // text as discarded, so text that is too deep and text that is malformed both end in the one
    // check below.
    Json root = JsonDepth::Within(text) ? Json::parse(text.begin(), text.end(), nullptr, false)
                                        : Json(Json::value_t::discarded);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("Sprite table " + std::string(source) + " is not a JSON object; keeping the previous table");
        return false;
    }
    if (!root.contains("sprites") || !root["sprites"].is_object()) {
        Log::Error("Sprite table " + std::string(source) + " has no \"sprites\" object; keeping the previous table");
        return false;
    }
    float ppu = 100.0f;
    if (root.contains("pixelsPerUnit")) {
        if (root["pixelsPerUnit"].is_number() && root["pixelsPerUnit"].get<float>() > 0.0f) {
            ppu = root["pixelsPerUnit"].get<float>();
        } else {
            Log::Warning("Sprite table " + std::string(source) +
                         ": pixelsPerUnit must be a positive number; using 100");
        }
    }
    // Filled aside from the live table, which stays whole until the swap at the end.
    std::map<std::string, SpriteDef, std::less<>> sprites;
    for (const auto& [name, entry] : root["sprites"].items()) {
        SpriteDef def;
        std::string problem = ReadSprite(name, entry, def);
        if (!problem.empty()) {
            Log::Warning("Sprite table " + std::string(source) + ": sprite '" + name + "' " + problem + "; skipped");
            // Drops only this entry; the sprites around it still load.
            continue;
        }
        sprites[name] = std::move(def);
    }
    if (root.contains("sortingLayers")) {
        const Json& layers = root["sortingLayers"];
        std::vector<std::string> names;
        bool ok = layers.is_array();
        // A value that is not a list is replaced by an empty one, so the loop does nothing and ok
        // stays false.
        for (const Json& n : ok ? layers : Json::array()) {
            if (!n.is_string())
                ok = false;
            else
                names.push_back(n.get<std::string>());
        }
        // All or nothing: a single entry that is not text leaves the layer names as they were, as
        // does a table without this key.
        if (ok)
            SortingLayers::SetNames(std::move(names));
        else
            Log::Warning("Sprite table " + std::string(source) + ": sortingLayers is not a list of names; ignored");
    }
    State& s = S();
    s.sprites = std::move(sprites);
    // Placeholders go as well, so a name still unknown after the load is warned about anew.
    // Pointers from before the swap are dead from here on, which the new revision tells their
    // holders.
    s.missing.clear();
    s.pixelsPerUnit = ppu;
    ++g_revision;
    return true;
}

// Replaces an entry of the same name. The new revision also matters for a name that so far had
// only a placeholder: holders look it up again, and Get tries the real sprites first.
void SpriteTable::Add(SpriteDef sprite) {
    std::string name = sprite.name;
    S().sprites[name] = std::move(sprite);
    ++g_revision;
}

// The pointer lasts until the next load or Clear. The transparent comparator of the map lets a
// string_view be looked up without building a string.
const SpriteDef* SpriteTable::Find(std::string_view name) {
    auto& sprites = S().sprites;
    auto it = sprites.find(name);
    return it != sprites.end() ? &it->second : nullptr;
}

// Always returns an entry. An unknown name is logged once and its placeholder stored, so a sprite
// drawn every frame doesn't repeat the warning until a load or Clear empties that map. The
// revision stays the same, as no existing entry changes.
const SpriteDef& SpriteTable::Get(std::string_view name) {
    if (const SpriteDef* found = Find(name)) return *found;
    auto& missing = S().missing;
    auto it = missing.find(name);
    if (it != missing.end()) return it->second;
    Log::Warning("Unknown sprite '" + std::string(name) + "'; drawn as a placeholder");
    SpriteDef def;
    def.name = std::string(name);
    def.color = {1.0f, 0.0f, 1.0f, 1.0f};
    def.outline = Color::black();
    def.label = std::string(name);
    def.labelColor = Color::black();
    def.missing = true;
    return missing.emplace(std::string(name), std::move(def)).first->second;
}

// Names come out in the map's sorted order, without placeholders.
std::vector<std::string> SpriteTable::Names() {
    std::vector<std::string> names;
    for (const auto& [name, def] : S().sprites) names.push_back(name);
    return names;
}

// Also puts pixelsPerUnit back to 100, but leaves the sorting layer names alone. References handed
// out earlier are dead afterwards.
void SpriteTable::Clear() {
    S() = State{};
    ++g_revision;
}

uint64_t SpriteTable::revision() { return g_revision; }

}  // namespace engine
