/*
 * Builds a row of wave markers and, when the challenge controller reports a wave, changes the
 * sprite of that wave's marker after a delay. OnInitProgressWave must have filled the row by the
 * time the delay ends, or the report has no effect.
 */
#include "game/modes/play/ProgressBar.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/Image.h"
#include "game/modes/challenge/ChallengeController.h"

namespace game {

void ProgressBar::Fields(engine::FieldVisitor& v) {
    v.Field("m_itemWave", m_itemWave);
    v.Field("m_content", m_content);
    v.Field("m_sprites", m_sprites);
}

void ProgressBar::Awake() { ChallengeController::onUpdateWaveEvent.Add(this, &ProgressBar::OnUpdateProgressWave); }

void ProgressBar::OnDestroy() {
    ChallengeController::onUpdateWaveEvent.Remove(this, &ProgressBar::OnUpdateProgressWave);
}

const std::string& ProgressBar::Sprite(size_t index) const {
    // Static, so the reference returned for a missing sprite stays valid after the call.
    static const std::string none;
    return index < m_sprites.size() ? m_sprites[index] : none;
}

void ProgressBar::OnInitProgressWave(int count) {
    for (const engine::Ref<engine::Image>& marker : m_itemWaves) {
        if (engine::Image* image = marker.Get()) engine::Destroy(&image->gameObject());
    }
    m_itemWaves.clear();
    engine::GameObject* item = m_itemWave.Get();
    engine::Transform* content = m_content.Get();
    if (!item || !content) return;
    for (int i = 1; i <= count; ++i) {
        engine::GameObject* marker = engine::Instantiate(*item, content, false);
        if (!marker) continue;
        marker->SetActive(true);
        engine::Image* image = marker->GetComponent<engine::Image>();
        if (!image) continue;
        // Waves count from 1, so a count of 3 gives sprites 0, 0 and 2, while a count of 1 gives
        // just sprite 2.
        image->SetSprite(Sprite(i == count ? 2 : 0));
        // Called after SetSprite because the native size comes from the sprite.
        image->SetNativeSize();
        m_itemWaves.emplace_back(*image);
    }
}

void ProgressBar::OnUpdateProgressWave(int wave) { StartCoroutine(IMarkWave(wave)); }

engine::Routine ProgressBar::IMarkWave(int wave) {
    co_await engine::WaitRealSeconds(MARK_DELAY);
    // Checked after the wait, since the row may have been rebuilt meanwhile, and before the clamp,
    // whose upper bound would be -1 for an empty row.
    if (m_itemWaves.empty()) co_return;
    // With three markers, wave 1 gives index 0, wave 3 gives 2, and a wave of 0 or 5 is held to
    // the nearest end.
    const size_t index = static_cast<size_t>(std::clamp(wave - 1, 0, static_cast<int>(m_itemWaves.size()) - 1));
    if (engine::Image* image = m_itemWaves[index].Get()) image->SetSprite(Sprite(1));
}

}  // namespace game
