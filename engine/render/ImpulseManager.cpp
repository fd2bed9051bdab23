/*
 * Keeps one list of running impulses shared by all sources and listeners. Add stamps the start
 * time, and readers first drop the ended impulses, then evaluate the rest on the same clock.
 */
#include "engine/render/ImpulseManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

namespace {

std::vector<ImpulseManager::Impulse>& Active() {
    static std::vector<ImpulseManager::Impulse> impulses;
    return impulses;
}

void DropEnded(double now) {
    std::erase_if(Active(), [now](const ImpulseManager::Impulse& i) { return now - i.startTime >= i.duration; });
}

}  // namespace

double ImpulseManager::Now() { return ignoreTimeScale ? Time::unscaledTimeAsDouble : Time::timeAsDouble; }

void ImpulseManager::Add(Impulse impulse) {
    // Written as a negation so that a NaN duration is rejected too; a positive duration also keeps
    // the later division valid.
    if (!(impulse.duration > 0.0f) || !impulse.shape) return;
    impulse.startTime = Now();
    Active().push_back(std::move(impulse));
}

Vector3 ImpulseManager::GetImpulseAt(Vector3 listener, bool use2DDistance) {
    double now = Now();
    DropEnded(now);
    Vector3 sum;
    for (const Impulse& i : Active()) {
        float t = static_cast<float>((now - i.startTime) / i.duration);
        float strength = i.shape(t);
        if (i.dissipationDistance > 0.0f) {
            Vector3 d = listener - i.position;
            if (use2DDistance) d.z = 0.0f;
            // Strength falls linearly with distance: at 5 units with a dissipation distance of 10,
            // half remains.
            float falloff = 1.0f - d.magnitude() / i.dissipationDistance;
            if (falloff <= 0.0f) continue;
            strength *= falloff;
        }
        sum += i.velocity * strength;
    }
    return sum;
}

int ImpulseManager::activeCount() {
    DropEnded(Now());
    return static_cast<int>(Active().size());
}

void ImpulseManager::Clear() { Active().clear(); }

}  // namespace engine
