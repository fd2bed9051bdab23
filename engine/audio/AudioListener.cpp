/*
 * Keeps the enabled listeners in one shared list, in the order they were switched on, and Main
 * returns the front one after pruning.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

namespace {

std::vector<Ref<AudioListener>>& Listening() {
    static std::vector<Ref<AudioListener>> listeners;
    return listeners;
}

void Forget(AudioListener* listener) {
    auto& all = Listening();
    std::erase_if(all, [listener](const Ref<AudioListener>& r) { return !r || r.Get() == listener; });
}

}  // namespace

AudioListener* AudioListener::Main() {
    auto& all = Listening();
    std::erase_if(all, [](const Ref<AudioListener>& r) { return !r || !r->isActiveAndEnabled(); });
    return all.empty() ? nullptr : all.front().Get();
}

void AudioListener::OnEnable() {
    // Dropping an old entry first prevents duplicates and puts a listener that is enabled again at
    // the back.
    Forget(this);
    Listening().push_back(this);
}

void AudioListener::OnDisable() { Forget(this); }
void AudioListener::OnDestroy() { Forget(this); }

}  // namespace engine
