/*
 * Translates between key codes and the names used for them in data, in both directions through one
 * table indexed by the enum's numeric value. Turning a code into a name is a bounds-checked
 * lookup; the reverse is a linear search that ignores case.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

// Entries must follow the declaration order of KeyCode: `A` is 1, so NAMES[1] is "A". A missing
// entry would still compile and leave an empty name at the end.
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> NAMES = {
    "None",       "A",           "B",
    "C",          "D",           "E",
    "F",          "G",           "H",
    "I",          "J",           "K",
    "L",          "M",           "N",
    "O",          "P",           "Q",
    "R",          "S",           "T",
    "U",          "V",           "W",
    "X",          "Y",           "Z",
    "Alpha0",     "Alpha1",      "Alpha2",
    "Alpha3",     "Alpha4",      "Alpha5",
    "Alpha6",     "Alpha7",      "Alpha8",
    "Alpha9",     "Space",       "Return",
    "Escape",     "Backspace",   "Tab",
    "Delete",     "LeftArrow",   "RightArrow",
    "UpArrow",    "DownArrow",   "LeftShift",
    "RightShift", "LeftControl", "RightControl",
    "LeftAlt",    "RightAlt",    "F1",
    "F2",         "F3",          "F4",
    "F5",         "F6",          "F7",
    "F8",         "F9",          "F10",
    "F11",        "F12",
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values, which a plain char can hold, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view KeyName(KeyCode key) {
    auto index = static_cast<size_t>(key);
    // A negative value wraps to a huge index, so it reads as "None", as does Count.
    return index < NAMES.size() ? NAMES[index] : std::string_view("None");
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
    // Starts at 1, so the text "None" counts as unknown.
    for (size_t i = 1; i < NAMES.size(); ++i) {
        if (SameIgnoringCase(NAMES[i], name)) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

}  // namespace engine
