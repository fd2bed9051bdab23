#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AnimatorController;
class LegacyClipSet;
class SkeletonData;
class TimelineAsset;

/// Finds the animation content by name and keeps it loaded: skeletons in
/// `<root>/skeletons/<name>.json`, animator controllers in `<root>/animators/<name>.json`,
/// timelines in `<root>/timelines/<name>.json`, legacy clip sets in
/// `<root>/animators/clips/<name>.json`. The root is $GAME_CONTENT_DIR, or "content".
///
/// Names come from data, so only plain names are turned into paths: letters, digits, '-',
/// '_' and '.', not starting with '.'; anything else is refused with an error line. A file that
/// is missing or broken is reported once and reads as nullptr. Content made in code (tests, the
/// asset module) can be registered under a name instead.
class AnimationAssets {
public:
    static void SetContentRoot(std::string root);
    static const std::string& contentRoot();

    static std::shared_ptr<const SkeletonData> Skeleton(std::string_view name);
    static std::shared_ptr<const AnimatorController> Animator(std::string_view name);
    static std::shared_ptr<const TimelineAsset> Timeline(std::string_view name);
    static std::shared_ptr<const LegacyClipSet> Clips(std::string_view name);

    static void Register(std::string name, std::shared_ptr<const SkeletonData> data);
    static void Register(std::string name, std::shared_ptr<const AnimatorController> data);
    static void Register(std::string name, std::shared_ptr<const TimelineAsset> data);
    static void Register(std::string name, std::shared_ptr<const LegacyClipSet> data);

    /// Forgets everything loaded or registered.
    static void Clear();
    /// True for a name that may become a file name.
    static bool IsSafeName(std::string_view name);
};

}  // namespace engine
