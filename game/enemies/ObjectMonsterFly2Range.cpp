/*
 * Starts the flyer's chase when a live player enters, and gives Follow a callback that switches
 * the collider on again.
 */
#include "game/enemies/ObjectMonsterFly2Range.h"

#include "engine/physics/Collider2D.h"
#include "game/core/Player.h"
#include "game/enemies/ObjectMonsterFly2.h"

namespace game {

void ObjectMonsterFly2Range::Fields(engine::FieldVisitor& v) { v.Field("_monster", _monster); }

void ObjectMonsterFly2Range::Awake() { m_collider = GetComponent<engine::Collider2D>(); }

void ObjectMonsterFly2Range::OnTriggerEnter2D(engine::Collider2D& other) {
    Player* player = MonsterFlyer::LivePlayer(other);
    ObjectMonsterFly2* monster = _monster.Get();
    if (!player || !monster) return;
    engine::Collider2D* own = m_collider.Get();
    // Off before the chase starts, so that another entry cannot start a second IFollow beside the
    // first.
    if (own) own->SetEnabled(false);
    engine::Ref<engine::Collider2D> range = m_collider;
    // The lambda holds its own Ref instead of this, and checks it when the chase gives up.
    monster->Follow(*player, [range] {
        if (engine::Collider2D* collider = range.Get()) collider->SetEnabled(true);
    });
}

}  // namespace game
