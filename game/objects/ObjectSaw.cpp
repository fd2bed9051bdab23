/*
 * Moves a blade along its path with an endless linear tween and keeps a looping sound on it. The
 * sound starts before the path is checked, so a blade with no points stands still but is still
 * heard.
 */
#include "game/objects/ObjectSaw.h"

#include "engine/anim/PathTweener.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/frame/SoundManager.h"

namespace game {

void ObjectSaw::Fields(engine::FieldVisitor& v) {
    v.Field("m_path", m_path);
    v.Field("m_isLoop", m_isLoop);
    v.Field("m_moveTime", m_moveTime);
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_distance", m_distance);
    v.Field("m_saw", m_saw);
    v.Field("m_audioSaw", m_audioSaw);
}

void ObjectSaw::Start() {
    engine::Transform* saw = m_saw.Get();
    if (saw && !m_audioSaw.empty()) {
        const engine::Vector3 p = saw->position();
        m_sound = SoundManager::PlaySound3D(m_audioSaw, m_distance, true, {p.x, p.y});
        if (engine::GameObject* sound = m_sound.Get()) {
            // Parented at local zero, the sound travels with the blade.
            sound->transform().SetParent(saw, false);
            sound->transform().SetLocalPosition(engine::Vector3::zero());
        }
    }
    if (!saw || m_path.empty()) return;
    saw->SetPosition(m_path.front());
    auto& tween = engine::TransformTweens::DOPath(*saw, m_path, m_moveTime, engine::PathType::Linear, 10);
    tween.SetClosed(m_isLoop);
    // A closed path starts each round where the last one ended; an open path is run back to its
    // first point.
    tween.SetEase(engine::Ease::Linear).SetLoops(-1, m_isLoop ? engine::LoopType::Incremental : engine::LoopType::Yoyo);
}

void ObjectSaw::OnDestroy() {
    if (engine::GameObject* sound = m_sound.Get()) engine::Destroy(sound);
    if (engine::Transform* saw = m_saw.Get()) engine::TransformTweens::DOKill(*saw);
}

void ObjectSaw::UpdatePath(engine::Vector3 point, int index) {
    // Indices outside the path are ignored; with three points, 0 to 2 are accepted.
    if (index < 0 || index >= static_cast<int>(m_path.size())) return;
    m_path[static_cast<size_t>(index)] = point;
}

}  // namespace game
