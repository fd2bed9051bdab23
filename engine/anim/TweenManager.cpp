/*
 * Keeps the owning list of top-level tweens, advances it on each Update call and removes dead
 * entries lazily. A kill marks the tween and sets m_needsPurge; the erase waits until m_busy, the
 * count of nested busy scopes, is back at zero, so Purge does not shift the list under a running
 * loop. Tweens enter through Register, leave for a sequence through Release, and otherwise end in
 * Purge or Clear.
 */
#include "engine/anim/TweenManager.h"

#include <algorithm>

#include "engine/anim/AnimationModule.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

TweenManager& TweenManager::Instance() {
    static TweenManager* instance = new TweenManager();  // never destroyed: no exit-order surprises
    return *instance;
}

TweenManager::BusyScope::BusyScope() { ++Instance().m_busy; }

// Only the outermost scope purges: a nested scope takes m_busy from 1 to 2 and back, and the erase
// waits for the drop to 0.
TweenManager::BusyScope::~BusyScope() {
    TweenManager& manager = Instance();
    if (--manager.m_busy == 0 && manager.m_needsPurge) manager.Purge();
}

// The tween joins the list only after the install, so an orphan sweep run there cannot reach it.
void TweenManager::Register(std::unique_ptr<Tween> tween) {
    tween->m_orphan = !Engine::IsRunning();
    AnimationModule::EnsureInstalled();  // first, as installing drops the orphans of an old engine
    m_tweens.push_back(std::move(tween));
}

void TweenManager::DropOrphans() {
    for (auto& tween : m_tweens) {
        if (tween && tween->m_orphan) tween->m_killed = true;
    }
    m_needsPurge = true;
    if (m_busy == 0) Purge();
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    BusyScope busy;
    const int frame = Time::frameCount;
    const float scaled = deltaTime * std::max(Tweens::timeScale, 0.0f);
    const float unscaled = unscaledDeltaTime * std::max(Tweens::unscaledTimeScale, 0.0f);
    // New tweens go to the back; they are not advanced in the frame they were made in.
    const size_t count = m_tweens.size();
    // Walks by index because a callback may append tweens and reallocate the vector, which would
    // invalidate iterators; the Tween objects themselves stay where they are.
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = m_tweens[i].get();
        if (!tween || tween->m_killed || tween->m_createdFrame == frame) continue;
        if (!tween->TargetAlive()) {
            // The animated object is gone: the tween dies with it, silently.
            tween->m_killed = true;
            tween->m_playing = false;
            Discard(*tween);
            continue;
        }
        if (!tween->m_playing) continue;
        // Scales multiply, with negatives held at zero: a 0.02 s frame at global scale 0.5 and own
        // scale 2 advances by 0.02 s.
        float dt = (tween->m_unscaled ? unscaled : scaled) * std::max(tween->timeScale, 0.0f);
        tween->Advance(dt);
    }
}

std::unique_ptr<Tween> TweenManager::Release(Tween& tween) {
    for (auto& slot : m_tweens) {
        if (slot.get() == &tween) {
            if (tween.m_killed) return nullptr;
            std::unique_ptr<Tween> out = std::move(slot);
            m_needsPurge = true;  // leaves an empty slot to compact
            if (m_busy == 0) Purge();
            return out;
        }
    }
    return nullptr;
}

void TweenManager::Discard(Tween& tween) {
    if (m_clearing) return;
    m_needsPurge = true;
    (void)tween;
    if (m_busy == 0) Purge();
}

void TweenManager::Purge() {
    m_needsPurge = false;
    // Deleting a tween can run no callbacks, so this loop is stable.
    std::erase_if(m_tweens, [](const std::unique_ptr<Tween>& t) { return !t || t->m_killed; });
}

int TweenManager::ForEach(const std::function<bool(const Tween&)>& filter, const std::function<void(Tween&)>& action) {
    BusyScope busy;
    // Holds ids rather than pointers, since an action may kill or delete tweens later in the
    // snapshot; those are skipped below yet still count in the result.
    std::vector<ObjectId> matches;
    for (const auto& tween : m_tweens) {
        if (tween && !tween->m_killed && filter(*tween)) matches.push_back(tween->id());
    }
    for (ObjectId id : matches) {
        auto* tween = static_cast<Tween*>(Object::Resolve(id));
        if (tween && !tween->m_killed) action(*tween);
    }
    return static_cast<int>(matches.size());
}

std::vector<Tween*> TweenManager::Find(const std::function<bool(const Tween&)>& filter) const {
    std::vector<Tween*> found;
    for (const auto& tween : m_tweens) {
        if (tween && !tween->m_killed && filter(*tween)) found.push_back(tween.get());
    }
    return found;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(
        std::count_if(m_tweens.begin(), m_tweens.end(), [](const auto& t) { return t && !t->m_killed; }));
}

int TweenManager::PlayingCount() const {
    return static_cast<int>(std::count_if(m_tweens.begin(), m_tweens.end(),
                                          [](const auto& t) { return t && !t->m_killed && t->m_playing; }));
}

void TweenManager::Clear() {
    m_clearing = true;
    // The list is emptied before the tweens are deleted, and m_clearing makes Discard return at
    // once, so a Discard during the deletions starts no purge.
    std::vector<std::unique_ptr<Tween>> doomed = std::move(m_tweens);
    m_tweens.clear();
    for (auto& tween : doomed) {
        if (tween) tween->m_killed = true;
    }
    doomed.clear();
    m_needsPurge = false;
    m_clearing = false;
}

}  // namespace engine
