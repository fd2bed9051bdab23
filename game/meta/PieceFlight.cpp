/*
 * Flies won pieces one by one from an icon to a counter. Fly works out the counter's starting
 * value, then launches a copy at each interval; every copy runs its own tween sequence, which
 * reports its value and destroys the copy at the end. The copies overlap in the air, since each
 * takes 0.2 + 0.8 + 0.5 = 1.5 s but they set off 0.1 s apart.
 */
#include "game/meta/PieceFlight.h"

#include <algorithm>

#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/Image.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/meta/MetaUi.h"

namespace game {

namespace {

constexpr const char* SOUND_START = "collect-item";
constexpr const char* SOUND_PIECE = "bonus-heart";

engine::WaitAwaiter Wait(bool realTime, double seconds) {
    return realTime ? engine::WaitRealSeconds(seconds) : engine::WaitSeconds(seconds);
}

// One copy of the icon from the icon to the target along the bent path.
void LaunchCopy(const PieceFlight::Parts& parts, engine::Image& icon, engine::Transform& parent, engine::Vector3 target,
                std::function<void()> landed) {
    engine::GameObject* copy = engine::Instantiate(icon.gameObject(), &parent, true);
    if (!copy) return;
    engine::Transform& t = copy->transform();
    t.SetPosition(icon.transform().position());
    // Read after the world position is set, because the path below runs in the parent's local
    // space.
    const engine::Vector3 start = t.localPosition();
    t.SetLocalScale({PieceFlight::APPEAR_SCALE, PieceFlight::APPEAR_SCALE, 1.0f});
    auto* image = copy->GetComponent<engine::Image>();
    if (image) {
        engine::Color color = image->color();
        color.a = 0.0f;
        // Made transparent before it is activated, so it does not flash at full strength before
        // fading in.
        image->SetColor(color);
    }
    copy->SetActive(true);
    const engine::Vector3 bend{start.x + PieceFlight::BEND, start.y + PieceFlight::BEND, start.z};
    // The target may sit under another parent, so its world position is converted to the space the
    // copy moves in.
    const engine::Vector3 end = parent.InverseTransformPoint(target);
    engine::Ref<engine::GameObject> ref(*copy);
    auto& sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::TransformTweens::DOScale(t, 1.0f, PieceFlight::APPEAR_SECONDS));
    if (image) sequence.Join(MetaUi::FadeImage(*image, 1.0f, PieceFlight::APPEAR_SECONDS));
    sequence.Append(engine::TransformTweens::DOLocalPath(t, {bend, {end.x, end.y, start.z}},
                                                         PieceFlight::FLIGHT_SECONDS, engine::PathType::CatmullRom, 10)
                        .SetEase(engine::Ease::InCubic));
    sequence.Append(engine::TransformTweens::DOScale(t, PieceFlight::VANISH_SCALE, PieceFlight::VANISH_SECONDS));
    if (image) sequence.Join(MetaUi::FadeImage(*image, 0.0f, PieceFlight::VANISH_SECONDS));
    sequence.AppendCallback([ref, landed = std::move(landed)] {
        landed();
        if (engine::GameObject* gone = ref.Get()) engine::Destroy(gone);
    });
    sequence.SetUpdate(parts.realTime).SetTarget(*copy);
}

}  // namespace

engine::Routine PieceFlight::Fly(Parts parts, int weapon, int pieces, Counter counter) {
    SoundManager::PlaySound(SOUND_START);
    const int owned = MainModel::GetCollectionPieceSkin(weapon);
    const int total = MainModel::GetPieceCollectionWeapon(weapon);
    // The owned count already includes the new pieces: with 7 owned and 3 won the counter starts
    // at 4 and the copies report 5, 6 and 7. The inner max keeps the upper bound from falling
    // below 0, as std::clamp requires.
    const int first = std::clamp(owned - pieces, 0, std::max(owned, 0));
    if (counter) counter(first, total, false);
    co_await Wait(parts.realTime, START_WAIT);
    engine::Image* icon = parts.icon.Get();
    if (icon) icon->gameObject().SetActive(true);
    for (int i = 0; i < pieces; ++i) {
        // Looked up again each round, since the popup may have gone during the wait; the flight
        // then ends early.
        icon = parts.icon.Get();
        engine::Transform* parent = parts.parent.Get();
        engine::Transform* target = parts.target.Get();
        if (!icon || !parent || !target) co_return;
        SoundManager::PlaySound(SOUND_PIECE);
        const int value = first + i + 1;
        // Captured by value, as the callback runs after the loop has moved on. Values are
        // absolute, so a copy that could not be made is made up for by the next landing.
        LaunchCopy(parts, *icon, *parent, target->position(), [counter, value, total] {
            if (counter) counter(value, total, true);
        });
        co_await Wait(parts.realTime, PIECE_INTERVAL);
    }
    co_await Wait(parts.realTime, END_WAIT);
}

}  // namespace game
