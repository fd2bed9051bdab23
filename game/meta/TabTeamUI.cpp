/*
 * Builds a tile for each configured team and shows the selected team's two members, dressed,
 * idling and named. BeginBuild copies the teams, InitTile marks the chosen one, and EndBuild draws
 * the action row if a tile ended up selected. The click handlers buy, try or select through
 * MainController, and its team event leads back to OnUpdate, which redraws the row and unlocks the
 * tile.
 */
#include "game/meta/TabTeamUI.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/PopupType.h"
#include "game/meta/MetaUi.h"
#include "game/meta/RewardedVideo.h"
#include "game/meta/TeamItem.h"
#include "game/services/TrackingManager.h"

namespace game {

void TabTeamUI::Fields(engine::FieldVisitor& v) {
    StoreListTab::Fields(v);
    v.Field("m_spine1", m_spine1);
    v.Field("m_spine2", m_spine2);
    v.Field("m_materialGrayScale", m_materialGrayScale);
    v.Field("m_name1", m_name1);
    v.Field("m_name2", m_name2);
}

void TabTeamUI::Awake() {
    Messages("OnClickBuy", &TabTeamUI::OnClickBuy);
    Messages("OnclickTry", &TabTeamUI::OnclickTry);
    Messages("OnclickAds", &TabTeamUI::OnclickAds);
    Messages("OnclickSelect", &TabTeamUI::OnclickSelect);
}

void TabTeamUI::Subscribe() { MainController::updateTeamEvent.Add(this, &TabTeamUI::OnUpdate); }

void TabTeamUI::Unsubscribe() { MainController::updateTeamEvent.Remove(this, &TabTeamUI::OnUpdate); }

void TabTeamUI::BeginBuild() {
    MainModel::GetMapLevel();
    const GameConfigObject* games = ConfigLoader::Games();
    // Without a game config the list is empty, so no tiles are built.
    m_teams = games ? games->teams : std::vector<TeamInfo>{};
}

int TabTeamUI::RecordCount() const { return static_cast<int>(m_teams.size()); }

bool TabTeamUI::InitTile(StoreTile& tile, int index) {
    const TeamInfo& team = m_teams[static_cast<size_t>(index)];
    auto& item = static_cast<TeamItem&>(tile);
    // This reads the stored m_currentTeam, whereas SelectItem asks currentTeam(); the stored one
    // keeps marking the owned team during a trial of another.
    const bool chosen = team.id == MainModel::m_currentTeam;
    // The three flags are chosen, owned and level passed, in that order. A team with levelUnlock
    // 10 passes from map level 11 on.
    item.Init(team, chosen, MetaUi::Contains(MainModel::unlockTeams, team.id), team.levelUnlock < MainModel::mapLevel);
    if (team.id == TeamItem::SPECIAL_TEAM) item.SetSpecialFrame();
    return chosen;
}

// The action row is drawn here as part of the build, so it already matches the selected team
// before any tap.
void TabTeamUI::EndBuild() {
    if (selected()) SelectItem();
}

TeamItem* TabTeamUI::Selected() const { return static_cast<TeamItem*>(selected()); }

void TabTeamUI::ShowMember(const engine::Ref<engine::SkeletonGraphic>& figure, int skin, int weapon) const {
    engine::SkeletonGraphic* member = figure.Get();
    MetaUi::DressFigure(member, skin, weapon);
    // Idle is started again on track 0, looping, after each dressing; a missing figure or
    // animation state skips it.
    if (member && member->state()) member->state()->SetAnimation(0, ANIM_IDLE, true);
}

void TabTeamUI::SelectItem() {
    const TeamItem* tile = Selected();
    if (!tile) return;
    const TeamInfo& team = tile->teamInfo;
    const bool owned = MetaUi::Contains(MainModel::unlockTeams, team.id);
    // When currentTeam() differs from the stored choice, the stored team, if owned, still offers
    // Select, which gives a way back to it.
    MetaUi::Show(m_buttonSelect, owned && team.id != MainModel::currentTeam());
    MetaUi::Show(m_buttonBuy, !owned);
    MetaUi::Show(m_buttonTry, !owned);
    MetaUi::Show(m_buttonAds, owned);
    SetAdsLabel(VIDEO_COINS);
    // Unlike the weapons tab, Buy stays visible before the level is passed; the flag and the grey
    // material mark it as not yet available.
    SetBuy(team.cost, team.levelUnlock < MainModel::mapLevel, m_materialGrayScale);
    ShowMember(m_spine1, team.skin1, team.weapon1);
    ShowMember(m_spine2, team.skin2, team.weapon2);
    ChangeCharacterName(team);
}

void TabTeamUI::ChangeCharacterName(const TeamInfo& team) {
    // The loop does not stop at a match, so if two records share a skin the later one's name is
    // shown.
    for (const CoinSkinConfig& record : MainModel::storeConfig.coin_skins) {
        if (record.skin == team.skin1) {
            MetaUi::SetText(m_name1, record.name);
        } else if (record.skin == team.skin2) {
            MetaUi::SetText(m_name2, record.name);
        }
    }
}

// A team other than the selected one is ignored. For the selected one, SelectItem reads
// unlockTeams again and turns the row to its owned state.
void TabTeamUI::OnUpdate(int team) {
    TeamItem* tile = Selected();
    if (!tile || tile->teamInfo.id != team) return;
    SelectItem();
    tile->Unlock();
}

void TabTeamUI::OnClickBuy() {
    MetaUi::Click();
    const TeamItem* tile = Selected();
    if (!tile) return;
    // A copy, since three calls follow and each needs the same team whatever happens to the tile
    // meanwhile.
    const TeamInfo team = tile->teamInfo;
    if (MainModel::totalCoin < team.cost) {
        MainController::OpenPopup(PopupType::WatchAds);
        return;
    }
    // The team is bought before it is selected, and its cost is taken in a separate call: a team
    // at 300 passes -300. Holding exactly 300 coins is enough.
    MainController::BuyTeam(team.id);
    MainController::UpdateCoin(-team.cost);
    MainController::SelectTeam(team.id);
}

void TabTeamUI::OnclickTry() {
    MetaUi::Click();
    const TeamItem* tile = Selected();
    if (!tile) return;
    // The id is captured by value, so both callbacks try the team that was selected at the click.
    const int team = tile->teamInfo.id;
    RewardedVideo::Offer<TabTeamUI>(
        *this, PLACEMENT_TRY,
        [team](TabTeamUI&) {
            MainController::TryTeam(team);
            TrackingManager::WatchAd(PLACEMENT_TRY);
        },
        [team](TabTeamUI&) { MainController::TryTeam(team); });
}

void TabTeamUI::OnclickAds() {
    MetaUi::Click();
    RewardedVideo::Offer<TabTeamUI>(
        *this, PLACEMENT_ADS,
        [](TabTeamUI&) {
            MainController::BonusCoin(VIDEO_COINS);
            TrackingManager::WatchAd(PLACEMENT_ADS);
        },
        [](TabTeamUI&) { MainController::BonusCoin(VIDEO_COINS); });
}

void TabTeamUI::OnclickSelect() {
    MetaUi::Click();
    if (const TeamItem* tile = Selected()) MainController::SelectTeam(tile->teamInfo.id);
}

}  // namespace game
