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
    CutsceneResetType resetType = CutsceneResetType::Active;
    engine::Ref<engine::Transform> target;
    bool isActiveGroup = false;
    std::string okKey;
    CutsceneResetType okResetType = CutsceneResetType::Active;
    std::string cancelKey;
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
