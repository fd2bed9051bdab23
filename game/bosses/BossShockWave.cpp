/*
 * Plays a floor wave as a coroutine: Run lists every change of every piece with its time, sorts
 * the list and walks through it, waiting between entries. Holders are kept as references and
 * resolved again at each moment, so one that disappears midway is skipped while the others go on.
 * Hide also works alone, without a running wave.
 */
#include "game/bosses/BossShockWave.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {

enum class Step { Light, Disarm, Out, HideAll };

// One change in the wave, `at` seconds after its start; HideAll ignores `piece`.
struct Moment {
    double at;
    Step step;
    int piece;
};

// Gives nullptr for a lost holder or one with too few children, so holders may have different
// numbers of pieces.
engine::GameObject* Piece(const engine::Ref<engine::Transform>& holder, int i) {
    engine::Transform* t = holder.Get();
    return t && i < t->childCount() ? &t->GetChild(i)->gameObject() : nullptr;
}

void Arm(engine::GameObject& piece, bool armed) {
    if (engine::Collider2D* collider = piece.GetComponent<engine::Collider2D>()) collider->SetEnabled(armed);
}

}  // namespace

// The holders and the clip are taken by value, since the coroutine uses them after its waits.
engine::Routine BossShockWave::Run(Holders holders, int count, std::string clip, float hearing) {
    // One timeline for lighting, disarming and putting out the pieces, each moment waited for
    // from the wave's start so that short waits do not add up.
    std::vector<Moment> moments;
    for (int i = 0; i < count; ++i) {
        // Pieces overlap, hence the sort below: with count 3, piece 2 lights at 0.4 s, disarms at
        // 0.5 s and goes out at 1.5 s, and the final hide comes at 1.6 s.
        moments.push_back({LIGHT_GAP * i, Step::Light, i});
        moments.push_back({LIGHT_GAP * i + HURT_SECONDS, Step::Disarm, i});
        moments.push_back({LIFE_STEP * (i + 1), Step::Out, i});
    }
    moments.push_back({LIGHT_GAP * count + LINGER, Step::HideAll, 0});
    // Stable, so moments at equal times keep the order they were added in.
    std::stable_sort(moments.begin(), moments.end(), [](const Moment& a, const Moment& b) { return a.at < b.at; });

    const double start = engine::Time::timeAsDouble;
    for (const Moment& m : moments) {
        // If the moment at 0.2 s ran at 0.23 s, the one at 0.3 s waits only 0.07 s; an overdue
        // moment runs without waiting.
        const double wait = m.at - (engine::Time::timeAsDouble - start);
        if (wait > 0.0) co_await engine::WaitSeconds(wait);
        switch (m.step) {
            case Step::Light: {
                bool lit = false;
                for (const engine::Ref<engine::Transform>& holder : holders) {
                    engine::GameObject* piece = Piece(holder, m.piece);
                    if (!piece) continue;
                    lit = true;
                    const engine::Vector3 at = piece->transform().position();
                    SoundManager::PlaySound3D(clip, hearing, false, {at.x, at.y});
                    // An earlier wave's Disarm leaves the collider off, so it is switched on again
                    // before the piece shows.
                    Arm(*piece, true);
                    piece->SetActive(true);
                }
                if (lit) GameController::ShakeCamera();
                break;
            }
            case Step::Disarm:
                for (const engine::Ref<engine::Transform>& holder : holders)
                    if (engine::GameObject* piece = Piece(holder, m.piece)) Arm(*piece, false);
                break;
            case Step::Out:
                for (const engine::Ref<engine::Transform>& holder : holders)
                    if (engine::GameObject* piece = Piece(holder, m.piece)) piece->SetActive(false);
                break;
            case Step::HideAll:
                Hide(holders);
                break;
        }
    }
}

void BossShockWave::Hide(const Holders& holders) {
    for (const engine::Ref<engine::Transform>& holder : holders) {
        engine::Transform* t = holder.Get();
        if (!t) continue;
        for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject().SetActive(false);
    }
}

}  // namespace game
