/*
 * Keeps a stock of shrunken copies of its own slime and hands them out in groups. Two controller
 * events drive it: the first fills m_monsters once for the pool whose object sent it, the second
 * takes a group off the front of that list and gives it to the IRelease coroutine. A pool that was
 * never filled has an empty list and so releases nothing. Setting stop closes both paths.
 */
#include "game/enemies/ObjectMonsterSummon.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "game/core/GameController.h"
#include "game/core/ObjectBase.h"
#include "game/enemies/MonsterRebornExtension.h"
#include "game/frame/CoroutineHelper.h"

namespace game {

void ObjectMonsterSummon::Fields(engine::FieldVisitor& v) {
    v.Field("m_quantity", m_quantity);
    v.Field("m_scale", m_scale);
    v.Field("m_powerRatio", m_powerRatio);
    v.Field("m_rebornAnimation", m_rebornAnimation);
    v.Field("m_effectSummon", m_effectSummon);
}

void ObjectMonsterSummon::Awake() {
    // Both ratios are forced into range before any copy is made: a scale of 0 becomes 0.01, so
    // babies never have zero size, while a power ratio may be 0.
    m_scale = std::clamp(m_scale, 0.01f, 1.0f);
    m_powerRatio = std::clamp(m_powerRatio, 0.0f, 1.0f);
    GameController::onInitSummonMonsterEvent.Add(this, &ObjectMonsterSummon::OnInitSummon);
    GameController::onSummonMonsterEvent.Add(this, &ObjectMonsterSummon::OnSummon);
}

void ObjectMonsterSummon::Start() { m_monsters.clear(); }

void ObjectMonsterSummon::OnDestroy() {
    GameController::onInitSummonMonsterEvent.Remove(this, &ObjectMonsterSummon::OnInitSummon);
    GameController::onSummonMonsterEvent.Remove(this, &ObjectMonsterSummon::OnSummon);
    // The release was started through CoroutineHelper, not on this component, so it is stopped
    // here by its handle.
    engine::Engine::StopRoutine(m_release);
}

void ObjectMonsterSummon::OnInitSummon(int maximum, engine::GameObject* sender) {
    // The event reaches every subscribed pool; the one on the sender's object answers.
    if (sender != &gameObject()) return;
    if (m_quantity <= 0 || !gameObject().activeInHierarchy()) {
        // A pool with no quantity, or on an inactive object, is switched off here for later
        // summons too, since stop also guards OnSummon.
        stop = true;
        return;
    }
    if (stop || m_init) return;
    // Set before the copies are made, so a further event from the same slime cannot fill the pool
    // twice.
    m_init = true;
    m_scaleValue = transform().localScale() * m_scale;
    m_monsters.clear();
    // A maximum of 3 summons with m_quantity 2 makes 6 copies, enough for three full groups; a
    // negative maximum counts as 0.
    const int count = std::max(0, maximum) * m_quantity;
    engine::Log::Info("[DEBUG] - Name Summon = " + sender->name + " - Init Max baby = " + std::to_string(count));
    for (int i = 0; i < count; ++i) {
        // The copy is active, so its creation step runs at once; it is then made a plain slime.
        engine::GameObject* copy = engine::Instantiate(gameObject(), transform().parent(), true);
        if (!copy) continue;
        // The copy carries a pool of its own that would listen for summons as well. It is stopped
        // and removed at once, and so is the splitting part below, so a baby neither summons nor
        // splits.
        if (auto* pool = copy->GetComponent<ObjectMonsterSummon>()) {
            pool->stop = true;
            engine::DestroyImmediate(pool);
        }
        if (auto* reborn = copy->GetComponent<MonsterRebornExtension>()) {
            reborn->stop = true;
            engine::DestroyImmediate(reborn);
        }
        // The baby's ObjectBase is enabled whatever state it was copied in.
        if (auto* base = copy->GetComponent<ObjectBase>()) base->SetEnabled(true);
        // The set-up messages go out while the copy is still active; only afterwards is it put
        // away in the pool.
        copy->SendMessage("InitRange", engine::MessageArg(false), false);
        copy->SendMessage("InitScale", engine::MessageArg(m_scaleValue));
        copy->SendMessage("InitPower", engine::MessageArg(m_powerRatio));
        copy->transform().SetLocalScale(m_scaleValue);
        copy->SetActive(false);
        m_monsters.emplace_back(*copy);
    }
}

// The event names no sender, so every filled pool in the level answers it, each with its own
// babies.
void ObjectMonsterSummon::OnSummon(engine::Vector3 position) {
    if (m_quantity <= 0 || stop || !gameObject().activeInHierarchy()) return;
    std::vector<engine::Ref<engine::GameObject>> group;
    int taken = 0;
    // Babies leave the list before they are placed, so none is handed out twice. One that no
    // longer exists still counts as taken: with m_quantity 3 and one of the first three gone, two
    // are released.
    while (taken < m_quantity && !m_monsters.empty()) {
        engine::Ref<engine::GameObject> baby = m_monsters.front();
        m_monsters.erase(m_monsters.begin());
        ++taken;
        if (baby) group.push_back(baby);
    }
    const ObjectBase* base = GetComponent<ObjectBase>();
    const engine::Vector3 spineScale =
        base && base->baseSpineScale() ? *base->baseSpineScale() : engine::Vector3(1, 1, 1);
    // A new release takes over from one still placing babies.
    engine::Engine::StopRoutine(m_release);
    m_release = CoroutineHelper::NewCoroutine(
        IRelease(std::move(group), position, spineScale, m_rebornAnimation, m_effectSummon, name()));
}

// Static and fed by value, so it uses no member of the pool between frames.
engine::Routine ObjectMonsterSummon::IRelease(std::vector<engine::Ref<engine::GameObject>> group,
                                              engine::Vector3 position, engine::Vector3 spineScale,
                                              std::string animation, engine::Ref<engine::GameObject> effect,
                                              std::string poolName) {
    for (size_t i = 0; i < group.size(); ++i) {
        engine::GameObject* baby = group[i].Get();
        if (baby) {
            const int n = static_cast<int>(i);
            // Even places go right and odd ones left, each further out: around x = 10 the babies
            // land at 10, 9.5, 11, 8.5 and 12.
            const float d = static_cast<float>(n % 2 == 0 ? n : -n);
            const engine::Vector3 at(position.x + SPREAD * d, position.y, position.z);
            baby->transform().SetPosition(at);
            // The rigidbody is moved along with the transform while the baby is still inactive, so
            // both agree when it appears.
            if (auto* body = baby->GetComponent<engine::Rigidbody2D>()) body->SetPosition({at.x, at.y});
            baby->SetActive(true);
            baby->SendMessage("InitDirection", engine::MessageArg(engine::Random::Range(0, 2) == 0 ? -1 : 1));
            baby->SendMessage("InitSpineScale", engine::MessageArg(spineScale));
            if (!animation.empty()) baby->SendMessage("InitAnimation", engine::MessageArg(animation));
            if (const engine::GameObject* sample = effect.Get()) {
                if (engine::GameObject* shown = engine::Instantiate(*sample, nullptr, false)) {
                    shown->SetActive(true);
                    shown->transform().SetPosition(at);
                    shown->transform().SetLocalScale(engine::Vector3(1, 1, 1) * EFFECT_SCALE);
                    engine::Log::Info("[DEBUG] - Name Summon = " + poolName + " - Position = " + std::to_string(at.x) +
                                      ", " + std::to_string(at.y));
                    engine::Destroy(shown, EFFECT_SECONDS);
                }
            }
        }
        // The wait stands outside the check, so a baby that is gone still uses up its frame and
        // its place in the row.
        co_await engine::NextFrame();
    }
}

}  // namespace game
