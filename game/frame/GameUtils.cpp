/*
 * Turns coin amounts into grouped text and builds a shake-and-punch sequence for a UI element. The
 * grouping character follows the device's system language through GetLanguageString, so one amount
 * can read differently on two devices. UIShake only prepares its sequence: its tweens keep
 * references to the element and test them at each access.
 */
#include "game/frame/GameUtils.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/ui/RectTransform.h"

namespace game {

std::string GameUtils::GetLanguageString(const std::string& language) {
    return language == "Vietnamese" ? "vi" : "en-US";
}

std::string GameUtils::CoinToString(int64_t coin) {
    const char separator = GetLanguageString(engine::Device::systemLanguage) == "vi" ? '.' : ',';
    // Work on the magnitude as unsigned so the lowest 64-bit value formats too.
    uint64_t magnitude = coin < 0 ? 0 - static_cast<uint64_t>(coin) : static_cast<uint64_t>(coin);
    std::string digits = std::to_string(magnitude);
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before a digit when the digits left, this one included, are a multiple
        // of three: "1234567" gets one at i = 1 (6 left) and at i = 4 (3 left). Without the i > 0
        // test, "123456" would start with a separator.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
        text += digits[i];
    }
    // The sign is added after grouping, so it never counts as a digit: -1000 gives "-1,000" and
    // not "-,1000" or similar.
    return coin < 0 ? "-" + text : text;
}

engine::Sequence& GameUtils::UIShake(engine::RectTransform& target, float duration, float strength, int vibrato,
                                     engine::Vector3 scaleVector) {
    engine::ShakeOptions options;
    options.vibrato = vibrato;
    options.randomness = 0.0f;
    options.snapping = false;
    options.fadeOut = false;
    options.mode = engine::ShakeRandomness::Harmonic;
    // The lambdas run long after this call returns, so they capture a Ref by value and not the
    // parameter itself; with the element gone, the getter gives a zero vector and the setter does
    // nothing.
    engine::Ref<engine::RectTransform> rect(target);
    auto& shake =
        engine::Tweens::Shake<engine::Vector2>([rect] { return rect ? rect->anchoredPosition() : engine::Vector2{}; },
                                               [rect](engine::Vector2 v) {
                                                   if (engine::RectTransform* r = rect.Get()) r->SetAnchoredPosition(v);
                                               },
                                               duration, engine::Vector3(strength, strength, strength), options);
    shake.SetTarget(target);
    engine::Transform& transform = target.transform();
    engine::Ref<engine::Transform> scaled(transform);
    auto& punch = engine::Tweens::Punch<engine::Vector3>(
        [scaled] { return scaled ? scaled->localScale() : engine::Vector3::one(); },
        [scaled](engine::Vector3 v) {
            if (engine::Transform* t = scaled.Get()) t->SetLocalScale(v);
        },
        scaleVector, duration, 10, 1.0f);
    punch.SetEase(engine::Ease::OutQuad).SetTarget(transform);
    // Join ties the punch to the shake appended just before it, so Append has to come first.
    engine::Sequence& sequence =
        engine::Tweens::NewSequence().Append(shake).Join(punch).SetAutoKill(false).SetTarget(target);
    sequence.Pause();
    return sequence;
}

}  // namespace game
