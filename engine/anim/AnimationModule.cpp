#include "engine/anim/AnimationModule.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace engine {

AnimationModule& AnimationModule::Instance() {
    static AnimationModule* instance = new AnimationModule();  // never destroyed
    return *instance;
}

void AnimationModule::EnsureInstalled() {
    AnimationModule& module = Instance();
    if (module.m_installed || !Engine::IsRunning()) return;
    // Tweens made while no engine ran (in OnDisable / OnDestroy while one shut down) belong to
    // objects that are gone: they must not run in this engine.
    TweenManager::Instance().DropOrphans();
    Engine::AddModule(module);
    module.m_installed = true;
}

void AnimationModule::RegisterComponents() {
    ComponentRegistry::Register<SkeletonAnimation>();
    ComponentRegistry::Register<SkeletonGraphic>();
    ComponentRegistry::Register<Animator>();
    ComponentRegistry::Register<PlayableDirector>();
    ComponentRegistry::Register<LegacyAnimation>();
}

void AnimationModule::Add(Object& component, Stepped& stepped, Phase phase) {
    EnsureInstalled();
    auto& list = m_lists[static_cast<int>(phase)];
    for (Entry& e : list) {
        if (e.id == component.id()) {
            e.stepped = &stepped;  // removed earlier in this frame: back in its old place
            return;
        }
    }
    list.push_back({component.id(), &stepped});
}

void AnimationModule::Remove(Object& component) {
    for (auto& list : m_lists) {
        for (Entry& e : list) {
            if (e.id == component.id()) e.stepped = nullptr;
        }
    }
}

void AnimationModule::StepAll(std::vector<Entry>& list, float deltaTime, float unscaledDeltaTime) {
    // Index loop: steps may enable (append) or disable (clear) components.
    for (size_t i = 0; i < list.size(); ++i) {
        Entry e = list[i];
        if (!e.stepped || !Object::IsAlive(e.id)) continue;
        e.stepped->AnimationStep(deltaTime, unscaledDeltaTime);
    }
    std::erase_if(list, [](const Entry& e) { return !e.stepped || !Object::IsAlive(e.id); });
}

void AnimationModule::AfterUpdate(float deltaTime, float unscaledDeltaTime) {
    TweenManager::Instance().Update(deltaTime, unscaledDeltaTime);
    for (auto& list : m_lists) StepAll(list, deltaTime, unscaledDeltaTime);
}

void AnimationModule::Shutdown() {
    TweenManager::Instance().Clear();
    for (auto& list : m_lists) list.clear();
    m_installed = false;
}

}  // namespace engine
