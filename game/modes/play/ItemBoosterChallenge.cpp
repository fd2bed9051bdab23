/*
 * Looks up the challenge entry of the template's booster once, in Start, and keeps it in config.
 * Without challenges or without an entry config stays empty, and the icon keeps its own sprite.
 */
#include "game/modes/play/ItemBoosterChallenge.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "game/frame/ConfigLoader.h"

namespace game {

void ItemBoosterChallenge::Fields(engine::FieldVisitor& v) {
    v.Field("m_booster", m_booster);
    v.Field("m_iconBooster", m_iconBooster);
}

void ItemBoosterChallenge::Start() {
    const ChallengeConfigObject* challenges = ConfigLoader::Challenges();
    config = challenges ? challenges->GetBoosterChallenge(m_booster) : std::nullopt;
    engine::Image* icon = m_iconBooster.Get();
    if (config && icon && !config->sprite.empty()) icon->SetSprite(config->sprite);
}

}  // namespace game
