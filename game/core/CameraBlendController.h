#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/VirtualCamera.h"

namespace game {

/// Sits on a cutscene's virtual camera: whenever the camera is switched on, the blend to it
/// takes m_blendTime; it switches its camera off when the cutscene closes (when asked to) or is
/// skipped.
class CameraBlendController : public engine::Behaviour {
    ENGINE_COMPONENT(CameraBlendController)

public:
    /// Seconds of the blend between virtual cameras, set when this is enabled.
    float m_blendTime = 1.0f;
    /// Switch the camera off as the cutscene begins its closing.
    bool m_hasToBeDisable = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnCutsceneEnd();
    void OnSkipCutscene();

    engine::VirtualCamera* virtualCamera() const { return m_virtualCamera.Get(); }

private:
    engine::Ref<engine::VirtualCamera> m_virtualCamera;
};

}  // namespace game
