// The home scene's characters (the player, its avatar and name, the team) and the strip of levels
// up to the next boss (the class is in MainScene.h).
#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/DecimalText.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainModel.h"
#include "game/home/LevelUI.h"
#include "game/home/MainScene.h"

namespace game {

// ---- Characters ------------------------------------------------------------------------------

namespace {

// Dresses the home scene's characters, writes their names, and builds the strip of levels that
// leads to the next boss. The handlers for skin, weapon and team take their data from MainModel
// and the game config, then go through Dress for the looks and SetText for the names. A change of
// skin is applied after a short wait and also redraws the team. InitBossInfo fills the strip
// through AddLevelNode, while ScheduleShowInfoLevel settles its layout over several frames and
// ends with the boss avatar's pulse. References are fetched again where they are used, so a
// missing object skips its step.
void Dress(const engine::Ref<engine::SkeletonGraphic>& character, int skin, const std::string& weapon) {
    if (engine::SkeletonGraphic* graphic = character.Get())
        GameExtension::SetMixSkin(*graphic, DecimalText::FromInt(skin), weapon);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

// The avatar picture changes at once, while the body, the name and the team follow two frames
// later in DelayLoadSkin.
void MainScene::OnChangeSkin(int /*oldSkin*/, int newSkin) {
    StartCoroutine(DelayLoadSkin(newSkin));
    if (engine::Image* avatar = m_avatar.Get())
        if (const GameConfigObject* games = ConfigLoader::Games()) avatar->SetSprite(games->GetPlayerAvatar(newSkin));
}

engine::Routine MainScene::DelayLoadSkin(int skin) {
    co_await engine::WaitFrames(2);
    // The player can disappear during the two frames, hence the test after the wait. Leaving here
    // skips the team as well.
    if (!m_player) co_return;
    Dress(m_player, skin, MainModel::GetCurrentWeapon());
    ChangePlayerName(skin);
    OnUpdateTeam(MainModel::currentTeam());
}

// Both arguments are ignored: the weapon's name and the skin come from MainModel, so the model
// must hold the new weapon before this runs.
void MainScene::OnChangeWeapon(int /*oldWeapon*/, int /*newWeapon*/) {
    if (m_player) Dress(m_player, MainModel::currentSkin(), MainModel::GetCurrentWeapon());
}

// Shows a skin without storing it. A later OnChangeWeapon dresses the player from
// MainModel::currentSkin() and so replaces the tried skin.
void MainScene::OnTrySkin(int skin) {
    if (!m_player) return;
    Dress(m_player, skin, MainModel::GetCurrentWeapon());
    ChangePlayerName(skin);
}

void MainScene::OnUpdateTeam(int team) {
    const GameConfigObject* games = ConfigLoader::Games();
    std::optional<TeamInfo> info = games ? games->GetTeam(team) : std::nullopt;
    // A missing config and an unknown team both leave info empty, and the two characters then keep
    // their previous looks and names.
    if (!info) {
        engine::Log::Warning("MainScene: no team " + std::to_string(team) + " to show");
        return;
    }
    // Weapons are passed on by name: weapon1 = 3 gives "gun_3".
    Dress(m_character1, info->skin1, "gun_" + DecimalText::FromInt(info->weapon1));
    Dress(m_character2, info->skin2, "gun_" + DecimalText::FromInt(info->weapon2));
    ChangeCharacterName(*info);
}

// The search does not stop at a match, so among entries with the same skin the last name stays. A
// skin that is not listed leaves the old name in place.
void MainScene::ChangePlayerName(int skin) {
    for (const CoinSkinConfig& entry : MainModel::storeConfig.coin_skins)
        if (entry.skin == skin) SetText(m_playerName, entry.name);
}

void MainScene::ChangeCharacterName(const TeamInfo& teamInfo) {
    for (const CoinSkinConfig& entry : MainModel::storeConfig.coin_skins) {
        if (entry.skin == teamInfo.skin1) {
            SetText(m_charName1, entry.name);
        } else if (entry.skin == teamInfo.skin2) {
            SetText(m_charName2, entry.name);
        }
    }
}

// ---- Boss strip ------------------------------------------------------------------------------

void MainScene::InitBossInfo(int mapLevel) {
    const LevelConfig* levels = LevelConfig::instance.Get();
    if (!levels) return;
    // AddLevelNode puts its levels through the same mapping, which makes the two indexes
    // comparable.
    const int current = levels->GetRealLevelIndex(mapLevel);
    const int next = levels->GetNextBossLevel();
    const int first = levels->GetLastBossLevel();
    const GameConfigObject* games = ConfigLoader::Games();
    const std::string avatar = games ? games->GetBossChallengeAvatar(levels->GetNextBossName()) : std::string();
    if (engine::Image* boss = m_bossAvatar.Get()) {
        boss->SetSprite(avatar);
        // The native size comes from the sprite, so it has to be set after the new sprite.
        boss->SetNativeSize();
    }
    engine::GameObject* board = ChildOf(m_buttonPlay.Get(), "board-avatar-boss");
    GameExtension::SetActive(board, levels->IsBossLevel(mapLevel));
    if (engine::GameObject* image = ChildOf(board, "boder/avatar"))
        if (auto* boardAvatar = image->GetComponent<engine::Image>()) {
            boardAvatar->SetSprite(avatar);
            boardAvatar->SetNativeSize();
        }
    // The range starts at the last boss and stops before the next: 5 and 10 give nodes for levels
    // 5 to 9.
    if (engine::GameObject* nodes = ChildOf(m_levelProgress.Get(), "nodes"))
        for (int level = first; level < next; ++level) AddLevelNode(*nodes, level, current);
    if (LevelUI* row = m_levelUI.Get()) row->UpdateUI();
}

// Copies one of three templates under nodes. The level config is used without a test here, so the
// caller must have checked it, as InitBossInfo does.
void MainScene::AddLevelNode(engine::GameObject& nodes, int level, int current) {
    const LevelConfig* levels = LevelConfig::instance.Get();
    const int index = levels->GetRealLevelIndex(level);
    const std::string name = levels->GetLevelName(index);
    const bool bonus = LevelConfig::IsBonusLevel(name);
    // Bonus takes precedence when a name would count as both kinds.
    const bool skin = !bonus && LevelConfig::IsSkinLevel(name);
    engine::GameObject* source = ChildOf(&nodes, bonus ? "node-bonus" : skin ? "node-skin" : "node-normal");
    if (!source) return;
    engine::GameObject* node = engine::Instantiate(*source, &nodes.transform());
    if (!node) return;
    node->SetActive(true);
    engine::GameObject* face = bonus || skin ? ChildOf(node, "bg") : node;
    // Picks the sprite for passed, current or coming levels: with current at 7, index 6 gives 0, 7
    // gives 1 and 8 gives 2.
    const size_t look = index < current ? 0 : index == current ? 1 : 2;
    if (auto* image = face ? face->GetComponent<engine::Image>() : nullptr)
        if (look < m_spriteLevels.size()) image->SetSprite(m_spriteLevels[look]);
    if (auto* animation = node->GetComponent<engine::LegacyAnimation>()) animation->SetEnabled(index == current);
}

// Switches the strip's layout components on for three frames so they can arrange the nodes, then
// off again so that they no longer control the positions.
engine::Routine MainScene::ScheduleShowInfoLevel() {
    engine::GameObject* progress = m_levelProgress.Get();
    engine::Ref<engine::ContentSizeFitter> fitter =
        progress ? progress->GetComponent<engine::ContentSizeFitter>() : nullptr;
    engine::Ref<engine::HorizontalLayoutGroup> row =
        progress ? progress->GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
    // Capturing by reference works across the waits because both locals live in the coroutine's
    // frame.
    auto layout = [&fitter, &row](bool on) {
        if (engine::ContentSizeFitter* f = fitter.Get()) f->SetEnabled(on);
        if (engine::HorizontalLayoutGroup* r = row.Get()) r->SetEnabled(on);
    };
    co_await engine::WaitFrames(3);
    layout(true);
    co_await engine::WaitFrames(3);
    layout(false);
    co_await engine::WaitFrames(3);
    if (engine::GameObject* nodes = ChildOf(m_levelProgress.Get(), "nodes"))
        if (auto* rect = nodes->GetComponent<engine::RectTransform>()) {
            const engine::Vector2 at = rect->anchoredPosition();
            // Keeps the x that the layout produced and replaces y. Done while the layout group was
            // still on, this could be overwritten.
            rect->SetAnchoredPosition({at.x, LevelUI::NODES_Y});
        }
    IWaitScaleAvatarBoss();
}

// The next boss's avatar pulses once for each new next boss.
void MainScene::IWaitScaleAvatarBoss() {
    const LevelConfig* levels = LevelConfig::instance.Get();
    if (!levels) return;
    const int stored = engine::SettingsStore::GetInt(GameConstant::PLAYER_PREF_NEXT_BOSS_LEVEL, 0);
    const int next = levels->GetNextBossLevel();
    // The stored level marks the boss that was already announced, so opening the scene again does
    // not repeat the pulse.
    if (stored == next) return;
    engine::Image* boss = m_bossAvatar.Get();
    if (engine::Transform* frame = boss ? boss->transform().parent() : nullptr) {
        engine::Sequence& pulse = engine::Tweens::NewSequence();
        pulse.Append(engine::TransformTweens::DOScale(*frame, 1.2f, 0.5f).SetEase(engine::Ease::Linear));
        pulse.Append(engine::TransformTweens::DOScale(*frame, 1.0f, 0.5f).SetEase(engine::Ease::Linear));
        // Growing and shrinking take half a second each, so two loops last two seconds.
        pulse.SetLoops(2);
        pulse.SetTarget(*frame);
    }
    // Written even when there was no frame to animate, so that boss is not tried again later.
    engine::SettingsStore::SetInt(GameConstant::PLAYER_PREF_NEXT_BOSS_LEVEL, next);
}

}  // namespace game
