#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectCloud;

/// The zone on top of a cloud: reports what stands in it to the cloud.
class ObjectCloudTop final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectCloudTop)

    /// The cloud whose top this is (told who stands on it).
    engine::Ref<ObjectCloud> cloud;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
