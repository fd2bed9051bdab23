#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "game/frame/BoostOffer.h"

namespace game {

/// A boss's boost offer as the hub carries it: an engine object that is also the offer record,
/// so the boost panel and the player can tell its kind by a cast and the boss can tell its own
/// offers by their address.
class BossBoostItem final : public engine::Object, public BoostOffer {
public:
    explicit BossBoostItem(Kind offerKind) { kind = offerKind; }

    void Fields(engine::FieldVisitor& v) { BoostOffer::Fields(v); }
};

}  // namespace game
