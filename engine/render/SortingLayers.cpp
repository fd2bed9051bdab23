/*
 * Keeps one shared list of layer names and finds a name's position by searching it. The state is
 * created on first use and replaced by SetNames or Reset.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/platform/Log.h"

namespace engine {

namespace {

std::vector<std::string> BuiltIn() { return {"Background", "Default", "Foreground", "Effect", "UI"}; }

struct State {
    std::vector<std::string> names = BuiltIn();
    std::set<std::string, std::less<>> warned;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

int SortingLayers::IndexOf(std::string_view name) {
    State& s = S();
    auto it = std::find(s.names.begin(), s.names.end(), name);
    if (it != s.names.end()) return static_cast<int>(it - s.names.begin());
    // insert reports true for a new name only, which limits the warning to one per name.
    if (s.warned.insert(std::string(name)).second) {
        Log::Warning("Unknown sorting layer '" + std::string(name) + "'; drawn on Default");
    }
    // Found every time, since the built-in list has it and SetNames adds it; in the built-in list
    // it is 1.
    auto def = std::find(s.names.begin(), s.names.end(), "Default");
    return static_cast<int>(def - s.names.begin());
}

void SortingLayers::SetNames(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    S().names = std::move(names);
    S().warned.clear();
}

const std::vector<std::string>& SortingLayers::Names() { return S().names; }

void SortingLayers::Reset() { S() = State{}; }

}  // namespace engine
