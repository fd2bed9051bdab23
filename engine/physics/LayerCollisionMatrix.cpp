/*
 * Keeps, for each of the 32 layers, a bit mask of the layers it collides with, and fills those
 * masks from a JSON configuration. Loading gathers names and ignored pairs in a local
 * ParsedConfig, names first because the pairs refer to them, and then replaces the live layer
 * names and masks together. Changes to a pair go through IgnoreLayerCollision, which writes the
 * masks of both layers, so the matrix stays symmetric. The revision counter rises with each
 * change, which lets a user of the masks notice it.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <nlohmann/json.hpp>

#include "engine/core/Layers.h"
#include "engine/platform/File.h"
#include "engine/platform/JsonDepth.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr uint32_t ALL = 0xFFFFFFFFu;
constexpr size_t MAX_NAME_LENGTH = 64;

// Guards shifts as well as array indexes: shifting a 32-bit value by a negative count, or by 32 or
// more, is undefined.
bool InRange(int layer) { return layer >= 0 && layer < 32; }

struct ParsedConfig {
    std::array<std::string, 32> names{};
    std::vector<std::pair<int, int>> ignored;  // -1 stands for every layer
};

int LayerIndexIn(const ParsedConfig& config, const std::string& name) {
    for (int i = 0; i < 32; ++i) {
        if (config.names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

void ParseLayers(const nlohmann::json& list, std::string_view source, ParsedConfig& out) {
    if (!list.is_array()) {
        Log::Error(std::string(source) + ": \"layers\" must be a list; built-in layer names kept");
        return;
    }
    for (const auto& entry : list) {
        // The contains checks come first because operator[] on a const JSON object must not be
        // given a missing key.
        if (!entry.is_object() || !entry.contains("index") || !entry.contains("name") ||
            !entry["index"].is_number_integer() || !entry["name"].is_string()) {
            Log::Error(std::string(source) + ": layer entry " + entry.dump() +
                       " needs an integer \"index\" and a \"name\"; skipped");
            continue;
        }
        int index = entry["index"].get<int>();
        std::string name = entry["name"].get<std::string>();
        // "*" cannot name a layer, since ParseIgnored reads it as every layer.
        if (!InRange(index) || name.empty() || name.size() > MAX_NAME_LENGTH || name == "*") {
            Log::Error(std::string(source) + ": layer entry " + entry.dump() +
                       " is out of range or badly named; skipped");
            continue;
        }
        int existing = LayerIndexIn(out, name);
        // Repeating a name at its own index is fine. A new name for a named index replaces the old
        // one: once index 4 is called "lava", "Water" is unknown to the ignore list.
        if (existing >= 0 && existing != index) {
            Log::Error(std::string(source) + ": layer name \"" + name + "\" is used twice; index " +
                       std::to_string(index) + " skipped");
            continue;
        }
        out.names[static_cast<size_t>(index)] = std::move(name);
    }
}

void ParseIgnored(const nlohmann::json& list, std::string_view source, ParsedConfig& out) {
    if (!list.is_array()) {
        Log::Error(std::string(source) + ": \"ignore\" must be a list of layer-name pairs; every layer collides");
        return;
    }
    for (const auto& entry : list) {
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() || !entry[1].is_string()) {
            Log::Error(std::string(source) + ": ignore entry " + entry.dump() +
                       " is not a pair of layer names; skipped");
            continue;
        }
        int layers[2];
        bool known = true;
        for (int i = 0; i < 2; ++i) {
            std::string name = entry[static_cast<size_t>(i)].get<std::string>();
            layers[i] = name == "*" ? -1 : LayerIndexIn(out, name);
            // LayerIndexIn also gives -1 for an unknown name, so this flag keeps a mistyped name
            // from being taken for "*".
            if (name != "*" && layers[i] < 0) known = false;
        }
        if (!known) {
            Log::Error(std::string(source) + ": ignore entry " + entry.dump() + " names an unknown layer; skipped");
            continue;
        }
        out.ignored.emplace_back(layers[0], layers[1]);
    }
}

}  // namespace

std::array<uint32_t, 32>& LayerCollisionMatrix::Masks() {
    static std::array<uint32_t, 32> masks = [] {
        std::array<uint32_t, 32> m{};
        m.fill(ALL);
        return m;
    }();
    return masks;
}

uint64_t& LayerCollisionMatrix::Revision() {
    static uint64_t revision = 0;
    return revision;
}

uint64_t LayerCollisionMatrix::revision() { return Revision(); }

bool LayerCollisionMatrix::ShouldCollide(int a, int b) {
    if (!InRange(a) || !InRange(b)) return true;
    return (Masks()[static_cast<size_t>(a)] >> b) & 1u;
}

// Clears or sets bit b in a's mask and bit a in b's. Ignoring 8 and 9 in a full matrix leaves
// masks[8] at 0xFFFFFDFF and masks[9] at 0xFFFFFEFF. The revision rises even when the pair already
// had that state.
void LayerCollisionMatrix::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!InRange(a) || !InRange(b)) return;
    auto& masks = Masks();
    if (ignore) {
        masks[static_cast<size_t>(a)] &= ~(1u << b);
        masks[static_cast<size_t>(b)] &= ~(1u << a);
    } else {
        masks[static_cast<size_t>(a)] |= 1u << b;
        masks[static_cast<size_t>(b)] |= 1u << a;
    }
    ++Revision();
}

bool LayerCollisionMatrix::GetIgnoreLayerCollision(int a, int b) {
    return InRange(a) && InRange(b) && !ShouldCollide(a, b);
}

uint32_t LayerCollisionMatrix::GetLayerCollisionMask(int layer) {
    return InRange(layer) ? Masks()[static_cast<size_t>(layer)] : 0u;
}

void LayerCollisionMatrix::SetLayerCollisionMask(int layer, uint32_t mask) {
    if (!InRange(layer)) return;
    // Going pair by pair also updates this layer's bit in the other layers' masks, which storing
    // `mask` directly would not. The revision rises by 32 per call, so compare it for inequality.
    for (int other = 0; other < 32; ++other) IgnoreLayerCollision(layer, other, !((mask >> other) & 1u));
}

void LayerCollisionMatrix::Reset() {
    Masks().fill(ALL);
    ++Revision();
}

bool LayerCollisionMatrix::LoadJson(std::string_view text, std::string_view source) {
    // Text that fails the depth check is not parsed, and the parser is told not to throw. Both
    // failures end as a discarded value, so the one test below covers them.
    nlohmann::json root = JsonDepth::Within(text) ? nlohmann::json::parse(text, nullptr, false)
                                                  : nlohmann::json(nlohmann::json::value_t::discarded);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error(std::string(source) + ": not a layer configuration object; layers and collisions left as they were");
        return false;
    }
    ParsedConfig config;
    // Names start from the built-in set, not from whatever an earlier file named.
    config.names[0] = "Default";
    config.names[1] = "TransparentFX";
    config.names[2] = "Ignore Raycast";
    config.names[4] = "Water";
    config.names[5] = "UI";
    if (root.contains("layers")) ParseLayers(root["layers"], source, config);
    if (root.contains("ignore")) ParseIgnored(root["ignore"], source, config);

    Layers::Reset();
    for (int i = 0; i < 32; ++i) Layers::SetName(i, config.names[static_cast<size_t>(i)]);
    Masks().fill(ALL);
    // A -1 lets every index through its loop. With "border" at 10, ["border", "*"] becomes (10,
    // -1): only x = 10 passes, with y from 0 to 31, which makes 32 calls.
    for (auto [a, b] : config.ignored) {
        for (int x = 0; x < 32; ++x) {
            if (a >= 0 && a != x) continue;
            for (int y = 0; y < 32; ++y) {
                if (b >= 0 && b != y) continue;
                IgnoreLayerCollision(x, y, true);
            }
        }
    }
    // Filling the masks does not touch the counter, so without this a configuration that ignores
    // no pairs would go unnoticed.
    ++Revision();
    return true;
}

bool LayerCollisionMatrix::LoadFile(const std::string& path) {
    std::string text;
    if (std::string why; !File::ReadAll(path, text, &why)) {
        Log::Error("Layer configuration " + path + " cannot be read (" + why +
                   "); layers and collisions left as they were");
        return false;
    }
    return LoadJson(text, path);
}

// Names are looked up in the live Layers table, so load the configuration first. Names on layers 8
// and 9 give 0x300; an empty list gives 0.
uint32_t LayerCollisionMatrix::MaskFromNames(const std::vector<std::string>& names) {
    uint32_t mask = 0;
    for (const std::string& name : names) {
        int layer = Layers::NameToLayer(name);
        if (layer < 0) {
            Log::Warning("Layer mask names an unknown layer \"" + name + "\"");
            continue;
        }
        mask |= 1u << layer;
    }
    return mask;
}

}  // namespace engine
