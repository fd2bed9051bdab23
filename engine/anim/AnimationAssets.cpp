/*
 * Resolves animation content names to shared, read-only objects, with one process-wide cache per
 * content type. The typed getters hand Find their folder and loader; Find looks in the cache, then
 * checks the name, builds a path under the root and loads the file. Failures are cached as null
 * too, so a bad name costs one attempt and one error line until Register replaces the entry or
 * Clear drops it.
 */
#include "engine/anim/AnimationAssets.h"

#include <cctype>
#include <cstdlib>
#include <map>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/LegacyClipSet.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

std::string& Root() {
    // The lambda runs on the first call only, so later changes to the environment variable have no
    // effect.
    static std::string root = [] {
        const char* env = std::getenv("GAME_CONTENT_DIR");
        return std::string(env && *env ? env : "content");
    }();
    return root;
}

// Each T gets its own map, so a skeleton and a timeline may share a name. The transparent
// std::less<> lets find take a string_view without building a string.
template <class T>
std::map<std::string, std::shared_ptr<const T>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const T>, std::less<>> cache;
    return cache;
}

template <class T, class Loader>
std::shared_ptr<const T> Find(std::string_view name, const char* kind, const char* folder, Loader load) {
    auto& cache = Cache<T>();
    // This comes before the name check, so content registered under a name that IsSafeName refuses
    // is still found.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::string key(name);
    if (!AnimationAssets::IsSafeName(name)) {
        Log::Error(std::string("Refused ") + kind + " name '" + key + "': only letters, digits, '-', '_' and '.'");
        cache[key] = nullptr;
        return nullptr;
    }
    std::string path = Root() + "/" + folder + "/" + key + ".json";
    std::shared_ptr<const T> loaded = load(path, key);
    if (!loaded) Log::Error(std::string("No usable ") + kind + " '" + key + "' (" + path + ")");
    cache[key] = loaded;
    return loaded;
}

}  // namespace

// Names already cached keep their old result after the root changes, until Clear.
void AnimationAssets::SetContentRoot(std::string root) { Root() = std::move(root); }
const std::string& AnimationAssets::contentRoot() { return Root(); }

bool AnimationAssets::IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name) {
        bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
        if (!ok) return false;
    }
    // Single dots pass, so "hero.v2" is accepted while "a..b" is refused.
    return name.find("..") == std::string_view::npos;
}

std::shared_ptr<const SkeletonData> AnimationAssets::Skeleton(std::string_view name) {
    return Find<SkeletonData>(name, "skeleton", "skeletons", [](const std::string& path, const std::string& key) {
        return SkeletonData::Load(path, key);
    });
}

std::shared_ptr<const AnimatorController> AnimationAssets::Animator(std::string_view name) {
    return Find<AnimatorController>(name, "animator", "animators", [](const std::string& path, const std::string& key) {
        return AnimatorController::Load(path, key);
    });
}

std::shared_ptr<const TimelineAsset> AnimationAssets::Timeline(std::string_view name) {
    return Find<TimelineAsset>(name, "timeline", "timelines", [](const std::string& path, const std::string& key) {
        return TimelineAsset::Load(path, key);
    });
}

std::shared_ptr<const LegacyClipSet> AnimationAssets::Clips(std::string_view name) {
    return Find<LegacyClipSet>(
        name, "clip set", "animators/clips",
        [](const std::string& path, const std::string& key) { return LegacyClipSet::Load(path, key); });
}

// Overwrites an entry of the same name, a cached failure included; holders of the earlier pointer
// keep their object.
void AnimationAssets::Register(std::string name, std::shared_ptr<const SkeletonData> data) {
    Cache<SkeletonData>()[std::move(name)] = std::move(data);
}
void AnimationAssets::Register(std::string name, std::shared_ptr<const AnimatorController> data) {
    Cache<AnimatorController>()[std::move(name)] = std::move(data);
}
void AnimationAssets::Register(std::string name, std::shared_ptr<const TimelineAsset> data) {
    Cache<TimelineAsset>()[std::move(name)] = std::move(data);
}
void AnimationAssets::Register(std::string name, std::shared_ptr<const LegacyClipSet> data) {
    Cache<LegacyClipSet>()[std::move(name)] = std::move(data);
}

// Releases only the caches' own references, so objects held elsewhere stay alive.
void AnimationAssets::Clear() {
    Cache<SkeletonData>().clear();
    Cache<AnimatorController>().clear();
    Cache<TimelineAsset>().clear();
    Cache<LegacyClipSet>().clear();
}

}  // namespace engine
