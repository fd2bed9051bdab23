/*
 * Supplies the steps of a wheel spin for a caller to chain: draw a step count, turn the wheel by
 * it, then find the winner from where the segments really lie. The result is thus read from the
 * geometry on screen and not from the step count, so FindWinner belongs after the turn has
 * finished.
 */
#include "game/meta/WheelSpin.h"

#include <algorithm>

#include "engine/anim/TransformTweens.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/WeaponPrize.h"

namespace game {

namespace {

struct Box {
    float x0, y0, x1, y1;
    // Edges count, so boxes that merely share a border touch.
    bool Touches(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

Box WorldBox(const engine::RectTransform& rect) {
    engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    // Starting from a real corner, not from zero, keeps the origin out of the box.
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const engine::Vector3& c : corners) {
        box.x0 = std::min(box.x0, c.x);
        box.y0 = std::min(box.y0, c.y);
        box.x1 = std::max(box.x1, c.x);
        box.y1 = std::max(box.y1, c.y);
    }
    return box;
}

}  // namespace

// The integer range excludes its upper end, hence the + 1 to make MAX_STEPS possible.
int WheelSpin::DrawSteps() { return engine::Random::Range(MIN_STEPS, MAX_STEPS + 1); }

engine::Tweener<float>& WheelSpin::Turn(engine::Transform& wheel, int steps, bool realTime) {
    // Ten steps make a full circle: from angle 0, 65 steps end at -2340 degrees, six and a half
    // turns clockwise.
    const float end = wheel.localRotationZ() - STEP_DEGREES * static_cast<float>(steps);
    // FastBeyond360 keeps the full turns; a shortest-path rotation would drop them.
    auto& tween = engine::TransformTweens::DOLocalRotate(wheel, end, TURN_SECONDS, engine::RotateMode::FastBeyond360);
    engine::Ref<engine::Transform> turned(wheel);
    tween.SetEase(engine::Ease::InOutQuint).SetUpdate(realTime).OnUpdate([turned] {
        if (engine::Transform* t = turned.Get()) KeepUpright(*t);
    });
    return tween;
}

void WheelSpin::KeepUpright(engine::Transform& wheel) {
    // A child's local angle adds to the wheel's, so at -36 degrees each child gets 36 and the sum
    // is 0.
    for (int i = 0; i < wheel.childCount(); ++i) wheel.GetChild(i)->SetLocalRotationZ(-wheel.localRotationZ());
}

int WheelSpin::FindWinner(const engine::RectTransform& pointer,
                          const std::vector<engine::Ref<engine::RectTransform>>& segments) {
    const Box arrow = WorldBox(pointer);
    for (size_t i = 0; i < segments.size(); ++i) {
        const engine::RectTransform* segment = segments[i].Get();
        // When the pointer straddles two segments, the one earlier in the list wins.
        if (segment && WorldBox(*segment).Touches(arrow)) return static_cast<int>(i);
    }
    return -1;
}

std::vector<int> WheelSpin::RandomWeaponPieces(int segments) {
    std::vector<int> drawn;
    for (int i = 0; i < segments; ++i) {
        // The filter sees the indices drawn so far, but a last draw can slip past it, so repeats
        // and owned weapons remain possible.
        const int index = WeaponPrize::DrawCoinWeapon([&drawn](int candidate) {
            return std::find(drawn.begin(), drawn.end(), candidate) == drawn.end() &&
                   !WeaponPrize::IsOwned(WeaponPrize::CoinWeaponId(candidate));
        });
        if (index < 0) return {};
        drawn.push_back(index);
    }
    return drawn;
}

}  // namespace game
