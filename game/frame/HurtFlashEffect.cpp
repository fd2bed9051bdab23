/*
 * Drives a renderer's fill properties from coroutines to show a hit or a fade. Flash and Fade
 * first call Target, which fills meshRenderer from the own object when it is unset; the coroutines
 * then read that field without searching again. With no renderer a warning is logged, and the
 * coroutine still runs for its full time without writing.
 */
#include "game/frame/HurtFlashEffect.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"

namespace game {

void HurtFlashEffect::Fields(engine::FieldVisitor& v) {
    v.Field("flashCount", flashCount);
    v.Field("flashColor", flashColor);
    v.Field("interval", interval);
    v.Field("fillPhaseProperty", fillPhaseProperty);
    v.Field("fillColorProperty", fillColorProperty);
    v.Field("meshRenderer", meshRenderer);
}

engine::Renderer* HurtFlashEffect::Target() {
    if (!meshRenderer) meshRenderer = GetComponent<engine::Renderer>();
    return meshRenderer.Get();
}

void HurtFlashEffect::Flash() {
    if (!Target()) engine::Log::Warning("HurtFlashEffect: no renderer on '" + name() + "'");
    StartCoroutine(IFlash());
}

void HurtFlashEffect::Fade(float time) {
    if (!Target()) engine::Log::Warning("HurtFlashEffect: no renderer on '" + name() + "'");
    StartCoroutine(IFade(time));
}

engine::Routine HurtFlashEffect::IFlash() {
    // A negative count is replaced in the field itself, so later flashes see the default too; zero
    // skips the loop.
    if (flashCount < 0) flashCount = DefaultFlashCount;
    // The names are copied before the first wait, so a field changed in mid-flash cannot raise the
    // phase on one property and clear it on another.
    const std::string phase = fillPhaseProperty;
    const std::string color = fillColorProperty;
    for (int i = 0; i < flashCount; ++i) {
        if (engine::Renderer* renderer = meshRenderer.Get()) {
            renderer->SetColor(color, flashColor);
            renderer->SetFloat(phase, 1.0f);
        }
        co_await engine::WaitSeconds(interval);
        // The renderer is fetched again because it may have gone during the wait.
        if (engine::Renderer* renderer = meshRenderer.Get()) renderer->SetFloat(phase, 0.0f);
        co_await engine::WaitSeconds(interval);
    }
    co_await engine::WaitFrames(1);
}

engine::Routine HurtFlashEffect::IFade(float time) {
    const std::string phase = fillPhaseProperty;
    const float start = engine::Time::time;
    // After 0.5 s of a 2 s fade the phase is 1.5 / 2 = 0.75. A time of zero or less never enters
    // the loop, so nothing is divided by zero.
    for (float remaining = time; remaining > 0.0f; remaining = time - (engine::Time::time - start)) {
        if (engine::Renderer* renderer = meshRenderer.Get()) renderer->SetFloat(phase, remaining / time);
        co_await engine::WaitFrames(1);
    }
}

}  // namespace game
