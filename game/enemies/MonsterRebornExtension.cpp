/*
 * Prepares scaled-down, inactive clones of its monster in Start and releases them when the
 * monster's object is destroyed after a death. The stop flag cancels both steps: quitting sets it,
 * a quantity of 0 or less sets it, and each clone gets it so that it does not split again. The
 * release runs through CoroutineHelper on copied values, because this component is going away when
 * it begins.
 */
#include "game/enemies/MonsterRebornExtension.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageArg.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/GameController.h"
#include "game/core/ObjectBase.h"
#include "game/frame/CoroutineHelper.h"
#include "game/modes/challenge/ChallengeController.h"

namespace game {

void MonsterRebornExtension::Fields(engine::FieldVisitor& v) {
    v.Field("m_quantity", m_quantity);
    v.Field("m_scale", m_scale);
    v.Field("m_powerRatio", m_powerRatio);
    v.Field("m_rebornAnimation", m_rebornAnimation);
}

void MonsterRebornExtension::Awake() { GameController::quitEvent.Add(this, &MonsterRebornExtension::OnQuit); }

void MonsterRebornExtension::Start() {
    if (stop) return;
    if (m_quantity <= 0) {
        stop = true;
        return;
    }
    engine::GameObject& self = gameObject();
    // The clones share the monster's parent, so local scales compare directly: a monster at 2 with
    // m_scale 0.5 gives clones at 1.
    const engine::Vector3 scale = transform().localScale() * m_scale;
    for (int i = 0; i < m_quantity; ++i) {
        engine::GameObject* copy = engine::Instantiate(self, transform().parent(), true);
        if (!copy) continue;
        if (auto* base = copy->GetComponent<ObjectBase>()) base->SetEnabled(true);
        copy->SendMessage("InitScale", engine::MessageArg(scale));
        copy->SendMessage("InitPower", engine::MessageArg(m_powerRatio));
        if (auto* again = copy->GetComponent<MonsterRebornExtension>()) {
            // Set before Destroy because the clone's own Start and OnDestroy both look at it; with
            // the flag up, neither makes nor releases further offspring.
            again->stop = true;
            engine::Destroy(again);
        }
        copy->transform().SetLocalScale(scale);
        copy->SetActive(false);
        m_monsters.emplace_back(*copy);
    }
    std::vector<engine::GameObject*> offspring;
    for (const auto& m : m_monsters)
        if (m) offspring.push_back(m.Get());
    // The wave is given the offspring while they are still hidden, not at their release.
    ChallengeController::AddMonsterToWave(&self, offspring);
}

void MonsterRebornExtension::OnQuit(QuitGameReason /*reason*/) { stop = true; }

void MonsterRebornExtension::OnApplicationQuit() { stop = true; }

void MonsterRebornExtension::OnDestroy() {
    GameController::quitEvent.Remove(this, &MonsterRebornExtension::OnQuit);
    // Without a parent nothing is released, even for a dead monster; the isDead check below tells
    // a kill from a plain removal.
    if (stop || !transform().parent()) return;
    const ObjectBase* base = GetComponent<ObjectBase>();
    if (!base || !base->isDead()) return;
    const auto& spineScale = base->baseSpineScale();
    // The (1, 1, 1) only fills the parameter when the base has no spine scale; the flag after it
    // makes IRelease ignore that value.
    CoroutineHelper::NewCoroutine(IRelease(transform().position(), m_monsters, m_rebornAnimation,
                                           spineScale.value_or(engine::Vector3(1, 1, 1)), spineScale.has_value()));
}

engine::Vector3 MonsterRebornExtension::OffspringPosition(engine::Vector3 at, int i) {
    // Even numbers go towards larger x and odd ones towards smaller x: with SPREAD 0.5, offspring
    // 0 to 3 stand at offsets 0, -0.5, 1 and -1.5.
    const float d = i % 2 == 0 ? static_cast<float>(i) : -static_cast<float>(i);
    return {at.x + SPREAD * d, at.y, at.z};
}

engine::Routine MonsterRebornExtension::IRelease(engine::Vector3 at,
                                                 std::vector<engine::Ref<engine::GameObject>> offspring,
                                                 std::string animation, engine::Vector3 spineScale,
                                                 bool hasSpineScale) {
    for (size_t i = 0; i < offspring.size(); ++i) {
        // An offspring removed before its release is skipped.
        if (engine::GameObject* child = offspring[i].Get()) {
            child->transform().SetPosition(OffspringPosition(at, static_cast<int>(i)));
            child->SetActive(true);
            child->SendMessage("InitDirection", engine::MessageArg(engine::Random::Range(0, 2) == 0 ? -1 : 1));
            if (hasSpineScale) {
                child->SendMessage("InitSpineScale", engine::MessageArg(spineScale));
                // Copied while a spawner grew its parent in, the skeleton may still be tiny:
                // offspring show at full size with or without a reborn animation.
                if (auto* base = child->GetComponent<ObjectBase>()) {
                    if (base->spine) base->spine->transform().SetLocalScale(spineScale);
                }
            }
            child->SendMessage("InitSummon", {}, false);
            if (!animation.empty()) child->SendMessage("InitAnimation", engine::MessageArg(animation));
        }
        // The wait also follows a skipped entry, so the offspring at index i appears i frames
        // after the routine begins.
        co_await engine::NextFrame();
    }
}

}  // namespace game
