#pragma once

#include <string>

#include "game/frame/TeamInfo.h"
#include "game/meta/StoreTile.h"

namespace game {

/// A tile of the teams: the team's picture (greyed until owned), its lock, the unlock level
/// until that level is passed, and the dot of a team that can be bought and is not owned yet,
/// whose unlock text then grows and shrinks away each time the list is built.
class TeamItem : public StoreTile {
    ENGINE_COMPONENT(TeamItem)

public:
    /// The team drawn in the special frame.
    static constexpr int SPECIAL_TEAM = 3;

    /// The dot of a team that can be had.
    engine::Ref<engine::GameObject> m_noti;
    /// The level that unlocks the team, hidden once it is reached.
    engine::Ref<engine::Text> m_textUnlock;
    /// The special frame: the tile's own image and its selection mark.
    std::string m_spriteFrame;
    /// Sprite of the chosen team's frame mark (empty: the template's).
    std::string m_spriteFrameCheck;
    TeamInfo teamInfo;

    void Fields(engine::FieldVisitor& v) override;
    int key() const override { return teamInfo.id; }

    void Init(const TeamInfo& team, bool selected, bool unlock, bool levelUnlock);
    /// The tile and its selection mark take the special frame.
    void SetSpecialFrame();
    void Unlock() override;
};

}  // namespace game
