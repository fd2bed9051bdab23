/*
 * Builds one paused sequence of straight moves between world nodes and leaves all later movement
 * to it. Awake fixes the nodes in world space, Start builds the sequence through Init, and the
 * four control methods only steer its playback. Without nodes or a positive speed no sequence
 * exists, and those methods then do nothing.
 */
#include "game/objects/MovingPlatform.h"

#include <string>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace game {

namespace {
// Looping sequences are placed far into their play history so that playing them backwards never
// reaches their start; the odd count leaves a back-and-forth platform at the end of a forward
// pass (its last node), the even count leaves a loop at its closing node.
constexpr double PING_PONG_PASSES = 1000001.0;
constexpr double LOOP_PASSES = 1000000.0;
}  // namespace

void MovingPlatform::Fields(engine::FieldVisitor& v) {
    v.Field("autoPlay", autoPlay);
    v.Field("speed", speed);
    v.Field("platformType", platformType);
    v.Field("localNodes", localNodes);
    v.Field("waitTimes", waitTimes);
}

void MovingPlatform::Awake() {
    m_worldNode.clear();
    // Converted once, before any movement: the nodes are relative to the platform, so a later
    // conversion would shift them along with it.
    for (const engine::Vector3& node : localNodes) m_worldNode.push_back(transform().TransformPoint(node));
}

void MovingPlatform::Start() { Init(); }

void MovingPlatform::OnDestroy() {
    if (m_sequence) m_sequence->Kill();
}

float MovingPlatform::WaitAt(size_t index) const { return index < waitTimes.size() ? waitTimes[index] : 0.0f; }

void MovingPlatform::Init() {
    // Also protects the segment count below, where an empty list would wrap around on the unsigned
    // subtraction.
    if (m_worldNode.empty()) return;
    if (speed <= 0.0f) {
        engine::Log::Warning("MovingPlatform: '" + gameObject().name + "' has no positive speed; it stays put");
        return;
    }
    std::vector<engine::Vector3> nodes = m_worldNode;
    // Repeating the first node adds the closing leg. Three nodes give three legs and three waits
    // in a loop, but two legs and three waits otherwise, as the last node then has a pause of its
    // own.
    if (platformType == MovingPlatformType::Loop) nodes.push_back(nodes.front());
    const size_t segments = nodes.size() - 1;
    const size_t waitsNeeded = platformType == MovingPlatformType::Loop ? segments : segments + 1;
    if (waitTimes.size() < waitsNeeded) {
        engine::Log::Warning("MovingPlatform: '" + gameObject().name + "' has " + std::to_string(waitTimes.size()) +
                             " wait times for " + std::to_string(waitsNeeded) + " nodes; the missing ones are 0");
    }

    engine::Sequence& sequence = engine::Tweens::NewSequence();
    // Without automatic killing the sequence survives reaching its end, so an elevator can be sent
    // back again. OnDestroy has to kill it for the same reason.
    sequence.SetTarget(gameObject()).SetAutoKill(false);
    for (size_t i = 0; i < segments; ++i) {
        // Time is distance over speed, so the pace is equal on long and short legs: 6 units at
        // speed 2 take 3 s.
        const float duration = engine::Vector3::Distance(nodes[i], nodes[i + 1]) / speed;
        auto& move = engine::TransformTweens::DOMove(transform(), nodes[i + 1], duration);
        move.SetEase(engine::Ease::Linear).SetDelay(WaitAt(i));
        sequence.Append(move);
    }
    if (platformType != MovingPlatformType::Loop) {
        // A back-and-forth pass plays this tail twice, at the end of the way out and at the start
        // of the way back. Half the wait each time adds up to the whole: 2 s is appended as 1 s.
        const float last = waitTimes.empty() ? 0.0f : waitTimes.back();
        sequence.AppendInterval(last * 0.5f);
    }
    sequence.Pause();
    m_sequence = &sequence;

    // The length of a single pass, without repeats; the jumps below are counted in whole passes.
    const double pass = sequence.Duration(false);
    switch (platformType) {
        case MovingPlatformType::PingPong:
            sequence.SetLoops(-1, engine::LoopType::Yoyo);
            sequence.Goto(static_cast<float>(pass * PING_PONG_PASSES));
            break;
        case MovingPlatformType::Loop:
            sequence.SetLoops(-1, engine::LoopType::Restart);
            sequence.Goto(static_cast<float>(pass * LOOP_PASSES));
            break;
        case MovingPlatformType::Elevator:
            sequence.Goto(0.0f);
            break;
    }
    if (autoPlay) sequence.Play();
}

void MovingPlatform::MoveForward() {
    if (m_sequence) m_sequence->PlayForward();
}

void MovingPlatform::MoveBackward() {
    if (m_sequence) m_sequence->PlayBackwards();
}

void MovingPlatform::StopMove() {
    if (m_sequence) m_sequence->Pause();
}

void MovingPlatform::ResumeMove() {
    if (m_sequence) m_sequence->Play();
}

}  // namespace game
