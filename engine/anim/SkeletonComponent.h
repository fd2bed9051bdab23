#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationState.h"
#include "engine/anim/BoneRef.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"

namespace engine {

/// What a skeleton component does while its object is off screen (kept for the renderer; the
/// timing and callbacks always run).
enum class SkeletonUpdateMode { FullUpdate, EverythingButMesh, OnlyAnimationStatus, Nothing };
inline EnumNameTable EnumNamesOf(SkeletonUpdateMode) {
    static constexpr EnumName names[] = {{"FullUpdate", SkeletonUpdateMode::FullUpdate},
                                         {"EverythingButMesh", SkeletonUpdateMode::EverythingButMesh},
                                         {"OnlyAnimationStatus", SkeletonUpdateMode::OnlyAnimationStatus},
                                         {"Nothing", SkeletonUpdateMode::Nothing}};
    return {names};
}

/// The shared part of the two skeleton components (world: SkeletonAnimation, UI: SkeletonGraphic):
/// a Skeleton and its AnimationState made from data named by m_skeletonDataName. Each Update it
/// advances the state by the frame's delta (scaled, or real with m_unscaledTime, times
/// m_timeScale), raising the track callbacks, then poses the skeleton.
///
/// It draws nothing itself. A renderer reads: the skeleton's bones (GetWorldPosition through this
/// object's Transform), each slot's attachment (name, size, colour), the skin name, the skeleton
/// colour, meshVisible() and m_sortingOrder.
class SkeletonComponent : public Behaviour {
public:
    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void Update() override;

    /// Builds the skeleton from m_skeletonDataName (once; again with `overwrite`). False when
    /// there is no usable data.
    bool Initialize(bool overwrite = false);
    /// Builds the skeleton from data made elsewhere.
    bool Initialize(std::shared_ptr<const SkeletonData> data);
    /// True once a skeleton exists.
    bool valid() const { return m_skeleton != nullptr; }

    /// The skeleton and its animation state, or nullptr before a successful Initialize.
    Skeleton* skeleton() const { return m_skeleton.get(); }
    AnimationState* state() const { return m_state.get(); }
    const SkeletonData* skeletonData() const { return m_skeleton ? &m_skeleton->data() : nullptr; }

    /// Name of the animation on track 0 (the starting name before the skeleton exists).
    std::string animationName() const;
    /// Makes `name` the animation of track 0 (looping as m_loop); the same name again changes
    /// nothing; "" clears the track.
    void SetAnimationName(const std::string& name);
    /// Sets the data's skin of that name and puts the slots back to the setup pose.
    bool SetSkin(std::string_view skinName);
    /// Poses the skeleton from the state now (after a skin change, without waiting a frame).
    void ApplyState();

    /// A handle to a bone that stays safe across frames.
    BoneRef FindBoneRef(std::string_view boneName) const;
    /// World position of a bone through this object's Transform (the object's own position when
    /// there is no such bone).
    Vector3 BoneWorldPosition(std::string_view boneName) const;

    /// Whether the skeleton is drawn.
    bool meshVisible() const { return m_meshVisible; }
    void SetMeshVisible(bool visible) { m_meshVisible = visible; }
    /// True for the UI-drawn twin.
    virtual bool isUiGraphic() const { return false; }

    /// Editor fields.
    std::string m_skeletonDataName;
    std::string m_initialSkinName;
    std::string m_animationName;
    bool m_loop = true;
    float m_timeScale = 1.0f;
    bool m_unscaledTime = false;
    bool m_initialFlipX = false;
    bool m_initialFlipY = false;
    bool m_meshVisible = true;
    int m_sortingOrder = 0;
    SkeletonUpdateMode m_updateWhenInvisible = SkeletonUpdateMode::FullUpdate;

private:
    std::unique_ptr<Skeleton> m_skeleton;
    std::unique_ptr<AnimationState> m_state;
};

}  // namespace engine
