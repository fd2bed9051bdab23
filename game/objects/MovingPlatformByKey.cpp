/*
 * Steers a platform towards a target node in small steps on each physics tick. Init chooses the
 * first target, and a raised key picks another through OnTrigger; both also set the pause that
 * FixedUpdate counts down before moving. On arrival the platform either takes the next node as its
 * target or clears m_started and rests until something sets it again. All of this state is shared,
 * so a new command replaces the one in progress.
 */
#include "game/objects/MovingPlatformByKey.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "game/core/GameController.h"

namespace game {

namespace {
// Measured in three dimensions although steps change only x and y, so a node's depth must lie
// within this distance of the platform's for it to count as reached.
constexpr float ARRIVAL_DISTANCE = 0.1f;
// The body advances a tenth of its speed per second.
constexpr float STEP_FACTOR = 0.1f;
// KeyAt returns a reference, so the answer for a missing key needs an object that outlives the
// call.
const std::string NO_KEY;
}  // namespace

void MovingPlatformByKey::Fields(engine::FieldVisitor& v) {
    v.Field("speed", speed);
    v.Field("platformType", platformType);
    v.Field("localNodes", localNodes);
    v.Field("waitTimes", waitTimes);
    v.Field("keys", keys);
}

void MovingPlatformByKey::Awake() {
    m_rigibody = GetComponent<engine::Rigidbody2D>();
    m_worldNode.clear();
    for (const engine::Vector3& node : localNodes) m_worldNode.push_back(transform().TransformPoint(node));
    GameController::triggerEvent.Add(this, &MovingPlatformByKey::OnTrigger);
}

void MovingPlatformByKey::Start() { Init(); }

void MovingPlatformByKey::OnDestroy() { GameController::triggerEvent.Remove(this, &MovingPlatformByKey::OnTrigger); }

void MovingPlatformByKey::Init() {
    const size_t nodes = m_worldNode.size();
    // ResetPlatform runs Init again, and the flag keeps the warning from being repeated.
    if (!m_reportedShortLists && (waitTimes.size() < nodes || keys.size() < nodes)) {
        m_reportedShortLists = true;
        engine::Log::Warning("MovingPlatformByKey: '" + gameObject().name +
                             "' has fewer wait times or keys than nodes; the missing ones are 0 and \"\"");
    }
    m_current = 0;
    // With a single node the target equals the current node, which FixedUpdate treats as nothing
    // to do.
    m_next = nodes > 1 ? 1 : 0;
    m_waitTime = WaitAt(0);
    m_started = platformType == MovingPlatformType::PingPong;
}

float MovingPlatformByKey::WaitAt(int index) const {
    return index >= 0 && index < static_cast<int>(waitTimes.size()) ? waitTimes[static_cast<size_t>(index)] : 0.0f;
}

const std::string& MovingPlatformByKey::KeyAt(int index) const {
    return index >= 0 && index < static_cast<int>(keys.size()) ? keys[static_cast<size_t>(index)] : NO_KEY;
}

engine::Vector2 MovingPlatformByKey::Position() const {
    // The body is what FixedUpdate moves when there is one, so its position is the one to measure
    // from.
    if (const engine::Rigidbody2D* body = m_rigibody.Get()) return body->position();
    const engine::Vector3 p = transform().position();
    return {p.x, p.y};
}

void MovingPlatformByKey::OnTrigger(const std::string& key, bool state) {
    if (!state) return;
    // Keys without a node are ignored. If a key occurs twice, the lowest node index wins.
    const int count = std::min(static_cast<int>(keys.size()), static_cast<int>(m_worldNode.size()));
    for (int i = 0; i < count; ++i) {
        if (keys[static_cast<size_t>(i)] != key) continue;
        m_next = i;
        // The target node's own pause is spent here, before the platform sets off towards it.
        m_waitTime = WaitAt(i);
        m_started = true;
        return;
    }
}

void MovingPlatformByKey::ResetPlatform() {
    if (m_worldNode.empty()) return;
    const engine::Vector3 start = m_worldNode.front();
    // Transform and body are both moved, because FixedUpdate takes the depth from one and x and y
    // from the other. A ratio set through UpdateVelocity stays in force.
    transform().SetPosition(start);
    if (engine::Rigidbody2D* body = m_rigibody.Get()) body->SetPosition({start.x, start.y});
    Init();
}

void MovingPlatformByKey::MoveForward() {
    std::swap(m_current, m_next);
    m_started = true;
}

void MovingPlatformByKey::MoveBackward() {
    std::swap(m_current, m_next);
    m_started = true;
}

void MovingPlatformByKey::FixedUpdate() {
    if (!m_started || m_current == m_next || m_next >= static_cast<int>(m_worldNode.size())) return;
    const float dt = engine::Time::deltaTime;
    if (m_waitTime > 0.0f) {
        m_waitTime -= dt;
        return;
    }
    const engine::Vector2 position = Position();
    const engine::Vector3 target = m_worldNode[static_cast<size_t>(m_next)];
    if (engine::Vector3::Distance({position.x, position.y, transform().position().z}, target) <= ARRIVAL_DISTANCE) {
        const int after = m_next + 1;
        // A pass-through node becomes the new target at once, without a pause. A node with a key,
        // or the end of the list, stops the platform. The step below still heads for the node just
        // reached.
        if (after < static_cast<int>(m_worldNode.size()) && KeyAt(after).empty()) {
            m_next = after;
        } else {
            m_started = false;
        }
    }
    engine::Vector2 direction(target.x - position.x, target.y - position.y);
    const float length = direction.magnitude();
    // Avoids dividing by zero when the platform stands exactly on its target.
    direction = length <= 0.00001f ? engine::Vector2::zero() : direction / length;
    // Speed 10 with a 0.02 s tick and ratio 1 gives 0.2 here and a step of 0.02 below, which is 1
    // unit per second.
    m_velocity = direction * (speed * dt * m_slowSpeedRatio);
    const engine::Vector2 to = position + m_velocity * STEP_FACTOR;
    if (engine::Rigidbody2D* body = m_rigibody.Get()) {
        body->MovePosition(to);
    } else {
        transform().SetPosition({to.x, to.y, transform().position().z});
    }
}

}  // namespace game
