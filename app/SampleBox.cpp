/*
 * Moves its object by velocity times the frame time and turns each axis round on its own at the
 * area's edge.
 */
#include "app/SampleBox.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace app {

void SampleBox::Fields(engine::FieldVisitor& v) {
    v.Field("velocity", velocity);
    v.Field("halfSize", halfSize);
    v.Field("bounds", bounds);
}

void SampleBox::Update() {
    engine::Vector3 p = transform().position();
    p.x += velocity.x * engine::Time::deltaTime;
    p.y += velocity.y * engine::Time::deltaTime;
    float limitX = bounds.x - halfSize.x, limitY = bounds.y - halfSize.y;
    // With bounds 8 and half size 0.5 the limit is 7.5. Testing the direction too stops a box
    // still past it from flipping every frame.
    if ((p.x > limitX && velocity.x > 0) || (p.x < -limitX && velocity.x < 0)) velocity.x = -velocity.x;
    if ((p.y > limitY && velocity.y > 0) || (p.y < -limitY && velocity.y < 0)) velocity.y = -velocity.y;
    transform().SetPosition(p);
}

}  // namespace app
