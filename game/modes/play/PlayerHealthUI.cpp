/*
 * Keeps a world-space health display in step with the game's health events. Start subscribes,
 * measures the green sprite and draws the current health; later changes move the green bar at once
 * and send the white bar after it with a delayed tween. Both bars are resized through SetWidth,
 * which relies on the left end measured in Start. Stop and resume only toggle the bar object, so
 * health changes are still applied while it is hidden.
 */
#include "game/modes/play/PlayerHealthUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/GameController.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainModel.h"
#include "game/frame/PlayerCharacter.h"

namespace game {

void PlayerHealthUI::Fields(engine::FieldVisitor& v) {
    v.Field("m_healthBarObject", m_healthBarObject);
    v.Field("m_progressGreen", m_progressGreen);
    v.Field("m_progressWhite", m_progressWhite);
    v.Field("m_hpProgressText", m_hpProgressText);
    v.Field("m_offset", m_offset);
}

void PlayerHealthUI::Start() {
    GameController::updateHealthEvent.Add(this, &PlayerHealthUI::OnUpdateHealth);
    GameController::stopPlayerEvent.Add(this, &PlayerHealthUI::OnStopPlayer);
    GameController::resumePlayerEvent.Add(this, &PlayerHealthUI::OnResumePlayer);
    if (engine::SpriteRenderer* green = m_progressGreen.Get()) {
        m_baseSize = green->size();
        // The position is the sprite's centre, so the left end lies half a width before it: centre
        // 0 and width 1 give -0.5. This has to be measured before the first SetWidth, which
        // changes both values.
        m_left = green->transform().localPosition().x - m_baseSize.x / 2.0f;
    }
    ShowHealthText();
    // The cast keeps the division from truncating: 30 of 120 gives 0.25. A maximum of zero draws
    // empty bars.
    const float fraction = MainModel::maxHealth > 0 ? static_cast<float>(MainModel::health) / MainModel::maxHealth : 0;
    for (engine::SpriteRenderer* bar : {m_progressGreen.Get(), m_progressWhite.Get()}) {
        if (bar) SetWidth(*bar, fraction);
    }
    // Places the bar beside the player now instead of leaving it at its laid-out spot until the
    // next update.
    LateUpdate();
}

void PlayerHealthUI::OnDestroy() {
    GameController::updateHealthEvent.Remove(this, &PlayerHealthUI::OnUpdateHealth);
    GameController::stopPlayerEvent.Remove(this, &PlayerHealthUI::OnStopPlayer);
    GameController::resumePlayerEvent.Remove(this, &PlayerHealthUI::OnResumePlayer);
    if (engine::Tween* running = m_whiteTween.Get()) running->Kill();
}

void PlayerHealthUI::LateUpdate() {
    if (const PlayerCharacter* player = MainModel::currentPlayer.Get())
        transform().SetPosition(player->transform().position() + m_offset);
}

void PlayerHealthUI::SetWidth(engine::SpriteRenderer& bar, float width) {
    // Negative, infinite and NaN widths count as empty. There is no upper limit, so a value above
    // 1 draws a longer bar.
    const float shown = std::isfinite(width) ? std::max(width, 0.0f) : 0.0f;
    // A zero size draws the sprite at its native size: an empty bar is not drawn instead.
    bar.SetEnabled(shown > 0.0f);
    bar.SetSize({shown, m_baseSize.y});
    engine::Transform& placed = bar.transform();
    engine::Vector3 position = placed.localPosition();
    // Moves the centre so that the left end stays put: with the left end at -0.5, a width of 0.25
    // puts the centre at -0.375.
    position.x = m_left + shown / 2.0f;
    placed.SetLocalPosition(position);
}

void PlayerHealthUI::ShowHealthText() {
    if (engine::TextMesh* text = m_hpProgressText.Get()) text->SetText(std::to_string(MainModel::health));
}

void PlayerHealthUI::OnUpdateHealth(float percent, bool) {
    ShowHealthText();
    // The fraction serves directly as the width because a full bar is 1 unit wide.
    if (engine::SpriteRenderer* green = m_progressGreen.Get()) SetWidth(*green, percent);
    engine::SpriteRenderer* white = m_progressWhite.Get();
    if (!white) return;
    // Two trails must not write the same width, so the old one is dropped.
    if (engine::Tween* running = m_whiteTween.Get()) running->Kill();
    engine::Ref<PlayerHealthUI> self(this);
    engine::Ref<engine::SpriteRenderer> bar(*white);
    // Starts from the width now drawn, so an interrupted trail goes on without a jump. After a
    // drop from 1 to 0.6 the white bar holds at 1 for 0.2 seconds, then shrinks to 0.6 over
    // another 0.2.
    auto& trail = engine::Tweens::Virtual(white->size().x, percent, TRAIL_TIME, [self, bar](float width) {
        PlayerHealthUI* ui = self.Get();
        engine::SpriteRenderer* shown = bar.Get();
        if (ui && shown) ui->SetWidth(*shown, width);
    });
    trail.SetDelay(TRAIL_DELAY).SetTarget(*this);
    m_whiteTween = trail;
}

void PlayerHealthUI::OnStopPlayer(bool) { SetActivePlayerHealthBar(false); }

void PlayerHealthUI::OnResumePlayer() { SetActivePlayerHealthBar(true); }

void PlayerHealthUI::SetActivePlayerHealthBar(bool isActive) { GameExtension::SetActive(m_healthBarObject, isActive); }

}  // namespace game
