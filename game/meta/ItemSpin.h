#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// A piece segment of a lucky wheel: a coin weapon and the one or two of its pieces it gives.
class ItemSpin : public engine::Behaviour {
    ENGINE_COMPONENT(ItemSpin)

public:
    /// The weapon id; -1 for a segment with no weapon (the store has none).
    int config = -1;
    int pieceWeapon = 0;

    /// The segment's weapon icon (empty for a coin or heart segment).
    engine::Ref<engine::Image> m_iconWeapon;
    /// The segment's piece count ("X" and the pieces; empty: none).
    engine::Ref<engine::Text> m_textPuzzle;

    void Fields(engine::FieldVisitor& v) override;

    /// Shows the weapon with one or two pieces, drawn with equal chance.
    void Initialized(int weaponId);
    /// Draws the pieces alone again.
    void RandomPieceWeapon();
    /// No weapon: an empty segment that gives nothing.
    void Clear();
};

}  // namespace game
