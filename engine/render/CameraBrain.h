#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/CameraBlend.h"
#include "engine/render/CameraBlendStyle.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

class VirtualCamera;

/// Drives the Camera on its object from the virtual cameras: each frame (after LateUpdate) the
/// live virtual camera's view is copied to the camera's x/y position and orthographic size.
/// When another virtual camera becomes live the brain blends to it over the default blend
/// (style and seconds; a cut when the style is Cut or the time 0) and raises
/// cameraActivatedEvent(to, from). A blend starts in the frame of the switch and advances from
/// the next frame; going back to the camera a blend started from takes only the time blended.
class CameraBrain final : public Component {
    ENGINE_COMPONENT(CameraBrain)

    /// A virtual camera became live: (the new one, the one before or nullptr).
    Event<VirtualCamera*, VirtualCamera*> cameraActivatedEvent;

    CameraBlendStyle defaultBlendStyle() const { return m_defaultBlendStyle; }
    void SetDefaultBlendStyle(CameraBlendStyle style) { m_defaultBlendStyle = style; }
    float defaultBlendTime() const { return m_defaultBlendTime; }
    void SetDefaultBlendTime(float seconds) { m_defaultBlendTime = seconds < 0.0f ? 0.0f : seconds; }
    /// Blend on real time instead of game time.
    bool ignoreTimeScale() const { return m_ignoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { m_ignoreTimeScale = ignore; }

    /// The live virtual camera, or nullptr.
    VirtualCamera* activeVirtualCamera() const { return m_active.Get(); }
    /// True while a blend runs.
    bool IsBlending() const { return m_blend.has_value(); }
    /// The running blend (duration, time blended), or nullptr.
    const CameraBlend* activeBlend() const { return m_blend ? &*m_blend : nullptr; }
    /// True when the virtual camera is live or part of the running blend.
    bool IsLive(const VirtualCamera& camera) const;

    /// One step: picks the live camera, advances the blend and moves the camera.
    void UpdateBrain(float deltaTime, float unscaledDeltaTime);
    /// Updates every active virtual camera, then every brain. Called by the render module
    /// once a frame.
    static void UpdateAll(float deltaTime, float unscaledDeltaTime);

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static VirtualCamera* ChooseLive();
    void SwitchTo(VirtualCamera* incoming);
    CameraState Output() const;

    CameraBlendStyle m_defaultBlendStyle = CameraBlendStyle::Linear;
    float m_defaultBlendTime = 2.0f;
    bool m_ignoreTimeScale = false;
    Ref<VirtualCamera> m_active;
    std::optional<CameraBlend> m_blend;
    CameraState m_lastOutput;
};

}  // namespace engine
