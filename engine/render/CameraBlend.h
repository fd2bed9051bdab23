#pragma once

#include "engine/core/Ref.h"
#include "engine/render/CameraBlendStyle.h"
#include "engine/render/CameraState.h"

namespace engine {

class VirtualCamera;

/// A running blend from one view to a newly live virtual camera.
struct CameraBlend {
    /// The camera blended away from; empty when the blend started from the middle of another.
    Ref<VirtualCamera> from;
    Ref<VirtualCamera> to;
    /// Where the blend started from, used when `from` is gone or switched off.
    CameraState fromState;
    CameraBlendStyle style = CameraBlendStyle::Linear;
    /// Length of the blend in seconds.
    float duration = 0.0f;
    /// Seconds blended so far.
    float timeInBlend = 0.0f;

    /// Progress 0..1 along the blend's curve.
    float weight() const { return BlendWeight(style, duration > 0.0f ? timeInBlend / duration : 1.0f); }
    bool isComplete() const { return timeInBlend >= duration - 1e-5f; }
};

}  // namespace engine
