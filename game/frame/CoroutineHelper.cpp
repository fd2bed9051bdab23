/*
 * Starts routines on a shared host object, creating it again whenever the reference to it is
 * empty.
 */
#include "game/frame/CoroutineHelper.h"

#include "engine/core/GameObject.h"

namespace game {

engine::CoroutineHandle CoroutineHelper::NewCoroutine(engine::Routine routine) {
    if (!m_go) m_go = engine::GameObject::Create(HOST_NAME);
    CoroutineHelper* helper = m_go->AddComponent<CoroutineHelper>();
    return helper->StartCoroutine(std::move(routine));
}

}  // namespace game
