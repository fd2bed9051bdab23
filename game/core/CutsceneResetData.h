#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class FieldVisitor;
}

namespace game {

/// What a skipped cutscene does to a level object, so the level looks as if the scene had played.
enum class CutsceneResetType { Active = 0, Disable = 1, Destroy = 2 };

/// One entry of a cutscene's reset list: an ordinary entry applies resetType; an active-group
/// entry applies the type of the board branch recorded for it (okKey / cancelKey).
struct CutsceneResetData {
    /// What an ordinary entry does to its target: activate, deactivate or destroy.
    CutsceneResetType resetType = CutsceneResetType::Active;
    /// The object the entry acts on (none: the entry does nothing).
    engine::Ref<engine::Transform> target;
    /// The entry follows a board's answer (okKey / cancelKey) instead of resetType.
    bool isActiveGroup = false;
    /// The track group name that, switched by a board, records the OK branch.
    std::string okKey;
    /// What the entry does after the OK branch.
    CutsceneResetType okResetType = CutsceneResetType::Active;
    /// The track group name that, switched by a board, records the cancel branch.
    std::string cancelKey;
    /// What the entry does after the cancel branch (or before any answer).
    CutsceneResetType cancelResetType = CutsceneResetType::Active;

    void Fields(engine::FieldVisitor& v);

    bool result() const { return m_result; }
    /// Records the branch of an active-group entry; ordinary entries ignore it.
    void ActiveGroupOkTrigger(bool r);
    /// The type this entry applies now.
    CutsceneResetType AppliedType() const;
    /// Activates, deactivates or destroys the target's object; nothing without a target.
    void Apply() const;

private:
    bool m_result = false;
};

}  // namespace game
