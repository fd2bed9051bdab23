/*
 * Ties a skeleton and its animation state to a game object. Awake builds both through Initialize
 * when a data name is set, and Update then advances the state and poses the skeleton each frame.
 * Calls made before that find no skeleton or state, so each method has its own answer for that
 * case. Track 0 is the one the animation name refers to.
 */
#include "engine/anim/SkeletonComponent.h"

#include "engine/anim/AnimationAssets.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

void SkeletonComponent::Fields(FieldVisitor& v) {
    v.Field("m_skeletonDataName", m_skeletonDataName);
    v.Field("m_initialSkinName", m_initialSkinName);
    v.Field("m_animationName", m_animationName);
    v.Field("m_loop", m_loop);
    v.Field("m_timeScale", m_timeScale);
    v.Field("m_unscaledTime", m_unscaledTime);
    v.Field("m_initialFlipX", m_initialFlipX);
    v.Field("m_initialFlipY", m_initialFlipY);
    v.Field("m_meshVisible", m_meshVisible);
    v.Field("m_sortingOrder", m_sortingOrder);
    v.Field("m_updateWhenInvisible", m_updateWhenInvisible);
}

void SkeletonComponent::Awake() {
    if (!m_skeletonDataName.empty()) Initialize();
}

bool SkeletonComponent::Initialize(bool overwrite) {
    // Without `overwrite` a built skeleton is kept as it is, with its skin and running animation.
    if (m_skeleton && !overwrite) return true;
    if (m_skeletonDataName.empty()) {
        Log::Error("Skeleton on '" + name() + "' names no skeleton data");
        return false;
    }
    auto data = AnimationAssets::Skeleton(m_skeletonDataName);
    if (!data) return false;
    return Initialize(std::move(data));
}

bool SkeletonComponent::Initialize(std::shared_ptr<const SkeletonData> data) {
    // Null data is refused before anything is replaced, so an existing skeleton survives.
    if (!data) return false;
    m_skeleton = std::make_unique<Skeleton>(data);
    m_state = std::make_unique<AnimationState>(data);
    m_skeleton->scaleX = m_initialFlipX ? -1.0f : 1.0f;
    m_skeleton->scaleY = m_initialFlipY ? -1.0f : 1.0f;
    // "default" needs no call, because a skeleton without a skin already looks in the default one.
    if (!m_initialSkinName.empty() && m_initialSkinName != "default") {
        if (!m_skeleton->SetSkin(m_initialSkinName)) {
            // A missing skin or animation is only logged; the skeleton is still set up and the
            // result is true.
            Log::Warning("Skeleton '" + data->name() + "' has no skin '" + m_initialSkinName + "'");
        }
    }
    m_skeleton->SetSlotsToSetupPose();
    if (!m_animationName.empty()) {
        if (data->FindAnimation(m_animationName))
            m_state->SetAnimation(0, m_animationName, m_loop);
        else
            Log::Warning("Skeleton '" + data->name() + "' has no animation '" + m_animationName + "'");
    }
    // Posing at once means the skeleton does not wait for the first Update to show its animation.
    m_state->Apply(*m_skeleton);
    return true;
}

void SkeletonComponent::Update() {
    if (!m_state) return;
    // m_timeScale applies on top of either clock: a frame of 0.02 s at scale 0.5 advances the
    // state by 0.01 s.
    float dt = (m_unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime) * m_timeScale;
    m_state->Update(dt);
    if (m_state && m_skeleton) m_state->Apply(*m_skeleton);
}

std::string SkeletonComponent::animationName() const {
    // Before Initialize this is the name waiting to be played; afterwards it is what track 0
    // holds, or empty when the track is.
    if (!m_state) return m_animationName;
    TrackEntry* entry = m_state->GetCurrent(0);
    return entry ? entry->animationName() : std::string();
}

void SkeletonComponent::SetAnimationName(const std::string& name) {
    if (!m_state) {
        // The stored name is played when Initialize runs.
        m_animationName = name;
        return;
    }
    TrackEntry* entry = m_state->GetCurrent(0);
    // Setting the running animation again does not restart it, so callers may do so every frame. A
    // changed m_loop does get past this test and starts it anew.
    if (entry && entry->animationName() == name && entry->loop == m_loop) return;
    m_animationName = name;
    if (name.empty())
        m_state->ClearTrack(0);
    else
        m_state->SetAnimation(0, name, m_loop);
}

bool SkeletonComponent::SetSkin(std::string_view skinName) {
    if (!m_skeleton || !m_skeleton->SetSkin(skinName)) return false;
    // The setup pose drops attachments left from the old skin, and the state is applied after it
    // so that the animation's own changes are put back on top.
    m_skeleton->SetSlotsToSetupPose();
    ApplyState();
    return true;
}

void SkeletonComponent::ApplyState() {
    if (m_state && m_skeleton) m_state->Apply(*m_skeleton);
}

BoneRef SkeletonComponent::FindBoneRef(std::string_view boneName) const {
    if (!m_skeleton) return {};
    Bone* bone = m_skeleton->FindBone(boneName);
    // The reference is made from the component and an index, since a Bone pointer would dangle
    // once Initialize replaces the skeleton.
    return bone ? BoneRef(*this, bone->index()) : BoneRef();
}

Vector3 SkeletonComponent::BoneWorldPosition(std::string_view boneName) const {
    Bone* bone = m_skeleton ? m_skeleton->FindBone(boneName) : nullptr;
    // Without a skeleton or a bone of that name, the object's own position is returned, which a
    // caller cannot tell from a bone lying there.
    return bone ? bone->GetWorldPosition(transform()) : transform().position();
}

}  // namespace engine
