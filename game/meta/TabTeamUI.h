#pragma once

#include <string>
#include <vector>

#include "game/frame/TeamInfo.h"
#include "game/meta/StoreListTab.h"

namespace engine {
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace game {

class TeamItem;

/// The teams: every configured team as a tile; a team can be bought (and is then selected)
/// once its level is passed, tried for a video, or selected once owned. The two figures show
/// the selected team's members with their names. Built, it selects the owned team chosen
/// (also while another team is on trial).
class TabTeamUI : public StoreListTab {
    ENGINE_COMPONENT(TabTeamUI)

public:
    static constexpr const char* PLACEMENT_TRY = "COMBO_TEAM";
    static constexpr const char* PLACEMENT_ADS = "SHOP_SKIN_COIN";
    static constexpr const char* ANIM_IDLE = "idle";

    /// The team's first member's figure.
    engine::Ref<engine::SkeletonGraphic> m_spine1;
    /// The team's second member's figure.
    engine::Ref<engine::SkeletonGraphic> m_spine2;
    /// Material name of the buy button while the team is locked.
    std::string m_materialGrayScale;
    /// The team's first member's name.
    engine::Ref<engine::Text> m_name1;
    /// The team's second member's name.
    engine::Ref<engine::Text> m_name2;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    void OnUpdate(int team);
    void OnClickBuy();
    void OnclickTry();
    void OnclickAds();
    void OnclickSelect();
    /// The members' names from the coin skins; a member without one keeps the name shown.
    void ChangeCharacterName(const TeamInfo& team);

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void BeginBuild() override;
    int RecordCount() const override;
    bool InitTile(StoreTile& tile, int index) override;
    void EndBuild() override;
    void SelectItem() override;

private:
    TeamItem* Selected() const;
    void ShowMember(const engine::Ref<engine::SkeletonGraphic>& figure, int skin, int weapon) const;

    std::vector<TeamInfo> m_teams;
};

}  // namespace game
