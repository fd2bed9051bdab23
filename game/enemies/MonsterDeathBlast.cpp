/*
 * Clones a monster's explosion template at its centre, or at its position when it has no centre,
 * and schedules the copy's removal.
 */
#include "game/enemies/MonsterDeathBlast.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ExplosionEffect.h"
#include "game/core/ObjectBase.h"

namespace game {

void MonsterDeathBlast::Place(const ObjectBase& monster, const engine::GameObject* effect, float scale) {
    if (!effect) return;
    const engine::Transform& self = monster.transform();
    engine::GameObject* blast = engine::Instantiate(*effect, self.parent(), false);
    if (!blast) return;
    blast->transform().SetPosition(monster.center ? monster.center->position() : self.position());
    blast->SetActive(true);
    if (auto* explosion = blast->GetComponent<ExplosionEffect>()) {
        // An effect scale of 1.5 on a monster with x scale -1 gives -1.5 on all three axes, which
        // keeps the mirroring.
        const float s = scale * self.localScale().x;
        explosion->Init({s, s, s});
    }
    engine::Destroy(blast, SECONDS);
}

}  // namespace game
