/*
 * Runs a popup with two lists, skills and skins, a drawn pet that previews the item looked at, and
 * a box of mined coins. Taps arrive through the message names bound in Awake or through toggle
 * listeners. The handlers ask MainController for a change, and the events subscribed in OnEnable
 * redraw lists and details. Two item references hold what is being looked at, and the pet falls
 * back to the current skin or skill where one is null. Skin items are built one per frame, so
 * leaving that tab or hiding the popup has to stop the builder.
 */
#include "game/meta/PopupPet.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/frame/DecimalText.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/GameUtils.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/PetSkill.h"
#include "game/frame/PopupType.h"
#include "game/meta/MetaUi.h"
#include "game/meta/RewardedVideo.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

constexpr const char* PET_LOOK = "pet-";

// Gives null for a null parent or a path that finds nothing, so the helpers below skip a part the
// layout lacks.
engine::GameObject* Child(engine::GameObject* parent, const char* path) {
    engine::Transform* t = parent ? parent->transform().Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

void ShowChild(engine::GameObject* parent, const char* path, bool shown) {
    if (engine::GameObject* child = Child(parent, path)) child->SetActive(shown);
}

void SetChildText(engine::GameObject* parent, const char* path, const std::string& value) {
    engine::GameObject* child = Child(parent, path);
    if (auto* text = child ? child->GetComponent<engine::Text>() : nullptr) text->SetText(value);
}

/// The number an item is named by; -1 for another name.
int Number(const engine::GameObject* item) { return item ? DecimalText::ParseInt(item->name).value_or(-1) : -1; }

/// A pet drawn in the UI wears a skin; its placeholder look is the skin's picture.
void DressPet(engine::SkeletonGraphic* pet, int skin) {
    if (!pet) return;
    GameExtension::SetSkin(*pet, DecimalText::FromInt(skin));
    // Skin 3 gets the sprite name "pet-3".
    if (auto* look = pet->GetComponent<engine::Image>()) look->SetSprite(PET_LOOK + DecimalText::FromInt(skin));
}

}  // namespace

void PopupPet::Fields(engine::FieldVisitor& v) {
    v.Field("m_textTotalCoin", m_textTotalCoin);
    v.Field("m_textMiningCoin", m_textMiningCoin);
    v.Field("m_petSpine", m_petSpine);
    v.Field("m_skinContent", m_skinContent);
    v.Field("m_skillContent", m_skillContent);
    v.Field("m_skinSelected", m_skinSelected);
    v.Field("m_skillSelected", m_skillSelected);
    v.Field("m_tabSkill", m_tabSkill);
    v.Field("m_boxCoin", m_boxCoin);
}

void PopupPet::Awake() {
    Messages("TabSkillOnclick", &PopupPet::TabSkillOnclick);
    Messages("TabSkinOnclick", &PopupPet::TabSkinOnclick);
    Messages("SelectSkinOnclick", &PopupPet::SelectSkinOnclick);
    Messages("SelectSkillOnclick", &PopupPet::SelectSkillOnclick);
    Messages("UnlockSkinOnclick", &PopupPet::UnlockSkinOnclick);
    Messages("UnlockSkillOnclick", &PopupPet::UnlockSkillOnclick);
    Messages("ClaimCoinOnclick", &PopupPet::ClaimCoinOnclick);
    Messages("CloseOnclick", &PopupPet::CloseOnclick);
    // Read before a shake can start, as UpdateMiningCoin and StopShake both put the box back here.
    if (engine::GameObject* box = m_boxCoin.Get()) m_boxRest = box->transform().localPosition();
    // Skill items are already in the list, so they are wired once here; skin items are wired by
    // InitSkins as each is made.
    if (engine::Transform* skills = SkillList())
        for (int i = 0; i < skills->childCount(); ++i) WireToggle(skills->GetChild(i)->gameObject(), false);
}

engine::Transform* PopupPet::SkillList() const {
    engine::GameObject* list = Child(m_skillContent.Get(), LIST_CONTENT);
    return list ? &list->transform() : nullptr;
}

engine::Transform* PopupPet::SkinList() const {
    engine::GameObject* list = Child(m_skinContent.Get(), LIST_CONTENT);
    return list ? &list->transform() : nullptr;
}

engine::GameObject* PopupPet::skinSelecting() const { return m_skinSelecting.Get(); }
engine::GameObject* PopupPet::skillSelecting() const { return m_skillSelecting.Get(); }

// Sends a toggle's changes to the skin or the skill handler. The event's own bool is dropped
// because both handlers read isOn from the toggle.
void PopupPet::WireToggle(engine::GameObject& item, bool skin) {
    auto* toggle = item.GetComponent<engine::Toggle>();
    if (!toggle) return;
    // The listener resolves these Refs at each call, so a change that arrives after the popup or
    // the toggle is gone ends quietly.
    engine::Ref<PopupPet> self(*this);
    engine::Ref<engine::Toggle> which(*toggle);
    toggle->onValueChanged().AddListener([self, which, skin](bool) {
        PopupPet* popup = self.Get();
        engine::Toggle* t = which.Get();
        if (!popup || !t) return;
        if (skin) {
            popup->SkinItemOnclick(*t);
        } else {
            popup->SkillItemOnclick(*t);
        }
    });
}

// Subscribes before the set-up below, so that an update raised during it already reaches the
// handlers. Each Add has its Remove in OnDisable; a new subscription needs both.
void PopupPet::OnEnable() {
    MainController::updateCoinEvent.Add(this, &PopupPet::OnUpdateCoin);
    MainController::updateCoinFakeEvent.Add(this, &PopupPet::OnUpdateCoin);
    MainController::updatePetSkillEvent.Add(this, &PopupPet::OnUpdateSkill);
    MainController::updatePetSkinEvent.Add(this, &PopupPet::OnUpdateSkin);
    MainController::UpdateCoin(0);
    StartMining();
    // The skills tab comes on (its pair goes off and hides the skins).
    if (engine::Toggle* tab = m_tabSkill.Get()) tab->SetIsOnWithoutNotify(true);
    // The toggle was set without notifying, so its handler is called by hand. This also fills the
    // list when the toggle was already on from an earlier showing.
    TabSkillOnclick(true);
    StartPetAnim();
}

void PopupPet::OnDisable() {
    MainController::updateCoinEvent.Remove(this, &PopupPet::OnUpdateCoin);
    MainController::updateCoinFakeEvent.Remove(this, &PopupPet::OnUpdateCoin);
    MainController::updatePetSkillEvent.Remove(this, &PopupPet::OnUpdateSkill);
    MainController::updatePetSkinEvent.Remove(this, &PopupPet::OnUpdateSkin);
    // A stopped routine cannot tidy up after itself, so the handles and the building flag are
    // cleared here as well.
    StopAllCoroutines();
    m_skinBuilder = {};
    m_mining = {};
    m_itemCreating = false;
    // The shake is a tween and not a routine, so stopping the coroutines does not end it.
    StopShake();
    // With nothing looked at, the next showing starts from the current skill and not from the one
    // last tapped.
    m_skinSelecting = nullptr;
    m_skillSelecting = nullptr;
}

// Serves both the coin event and the fake coin event, so the counter shows whichever value came
// last.
void PopupPet::OnUpdateCoin(int coins) { MetaUi::SetText(m_textTotalCoin, GameUtils::CoinToString(coins)); }

// ---- Coin box --------------------------------------------------------------------------------

bool PopupPet::UpdateMiningCoin() {
    // Asked of petInfo at each refresh and not added up here, so the figure does not depend on how
    // many refreshes ran.
    const int64_t coins = MainModel::petInfo.CalculateTotalCoin();
    MetaUi::SetText(m_textMiningCoin, GameUtils::CoinToString(coins));
    engine::GameObject* box = m_boxCoin.Get();
    // Written only while the box is still: during a shake it would fight the tween that moves the
    // box.
    if (box && !m_boxShaking) box->transform().SetLocalPosition(m_boxRest);
    // One coin below MAX_PET_MINING keeps the timer going; the limit itself already counts as
    // full.
    if (coins < GameConstant::MAX_PET_MINING) return false;
    if (box && !m_boxShaking) {
        m_boxShaking = true;
        engine::ShakeOptions options;
        options.vibrato = 10;
        options.randomness = 2.0f;
        options.fadeOut = true;
        // Loops of -1 repeat without end, so the shake lasts until StopShake kills it.
        engine::TransformTweens::DOShakePosition(box->transform(), 1.0f, 2.0f, options).SetLoops(-1);
    }
    return true;
}

engine::Routine PopupPet::IMiningTimer() {
    while (!UpdateMiningCoin()) co_await engine::WaitSeconds(MINING_REFRESH_SECONDS);
}

// Replaces a running timer, so a claim made before the box is full does not leave two of them
// refreshing. An inactive popup gets an empty handle, and OnEnable starts the timer later.
void PopupPet::StartMining() {
    if (m_mining.valid()) StopCoroutine(m_mining);
    m_mining = gameObject().activeInHierarchy() ? StartCoroutine(IMiningTimer()) : engine::CoroutineHandle{};
}

// Killing the loop leaves the box wherever the shake had moved it, so the resting place is written
// back. Clearing the flag lets the next full box shake again.
void PopupPet::StopShake() {
    m_boxShaking = false;
    if (engine::GameObject* box = m_boxCoin.Get()) {
        engine::TransformTweens::DOKill(box->transform());
        box->transform().SetLocalPosition(m_boxRest);
    }
}

// The claim comes first so that the new timer reads the total as the claim left it. StartMining is
// needed because the old timer ended if the box was full, and it follows StopShake, which clears
// the flag the refresh checks.
void PopupPet::ClaimCoinOnclick() {
    MetaUi::Click();
    MainController::ClaimPetCoin();
    StopShake();
    StartMining();
}

// ---- Skills ----------------------------------------------------------------------------------

bool PopupPet::SkillUnlocked(int skill) {
    return MetaUi::Contains(MainModel::unlockPetSkills, skill) || MainModel::petConfig.GetSkillConfig(skill).ads <= 0;
}

void PopupPet::TabSkillOnclick(bool isOn) {
    MetaUi::Show(m_skillContent, isOn);
    MetaUi::Show(m_skillSelected, isOn);
    if (!isOn) return;
    // A builder cut short between two items never reaches its own line that clears m_itemCreating,
    // so the flag is cleared here with it.
    if (m_skinBuilder.valid()) StopCoroutine(m_skinBuilder);
    m_skinBuilder = {};
    m_itemCreating = false;
    MetaUi::Click();
    // Forgetting the skin looked at puts the drawn pet back in the current skin at its next
    // redraw.
    m_skinSelecting = nullptr;
    InitSkills();
}

// Redraws the marks and the details, staying on the item looked at, or on the current skill when
// there is none. With skill 1 current and skill 2 unlocked while looked at, the details stay on 2,
// its lock goes, and the "selected" mark stays on 1.
void PopupPet::InitSkills() {
    const int current = static_cast<int>(MainModel::currentPetSkill);
    engine::GameObject* shown = m_skillSelecting.Get();
    const int showing = shown ? Number(shown) : current;
    engine::Transform* list = SkillList();
    if (!list) return;
    for (int i = 0; i < list->childCount(); ++i) {
        engine::GameObject& item = list->GetChild(i)->gameObject();
        const int number = Number(&item);
        if (number == showing) {
            // Set silently, as a notification would run SkillItemOnclick in the middle of the
            // redraw.
            if (auto* toggle = item.GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(true);
            InitSkillInfo(item);
        }
        ShowChild(&item, "selected", number == current);
        ShowChild(&item, "lock", !SkillUnlocked(number));
    }
}

// Makes the item the one looked at and fills the details by its number. The unlock and select
// buttons are never shown together, and an unlocked skill in use shows neither.
void PopupPet::InitSkillInfo(engine::GameObject& item) {
    m_skillSelecting = item;
    const int number = Number(&item);
    const PetSkillConfig record = MainModel::petConfig.GetSkillConfig(number);
    engine::GameObject* details = m_skillSelected.Get();
    SetChildText(details, "text-title", record.title);
    SetChildText(details, "text-description", record.description);
    const bool unlocked = SkillUnlocked(record.id);
    ShowChild(details, "button-unlock", !unlocked);
    ShowChild(details, "button-select", unlocked && number != static_cast<int>(MainModel::currentPetSkill));
    // Without stored progress the count is zero and the config gives the total: ads of 3 reads
    // "0/3", and "2/3" once petInfo holds 2 of 3.
    const PetAdsInfo* progress = MainModel::petInfo.GetInfo(number);
    const int watched = progress ? progress->current_ads : 0;
    const int needed = progress ? progress->max_ads : record.ads;
    SetChildText(details, "button-unlock/text-time", std::to_string(watched) + "/" + std::to_string(needed));
}

void PopupPet::SkillItemOnclick(engine::Toggle& toggle) {
    engine::GameObject& item = toggle.gameObject();
    // A toggle that goes off reports here too and is filtered out by isOn; the item already looked
    // at needs no redraw.
    if (!toggle.isOn() || m_skillSelecting.Get() == &item) return;
    MetaUi::Click();
    InitSkillInfo(item);
    StartPetAnim();
}

void PopupPet::SelectSkillOnclick() {
    MetaUi::Click();
    if (engine::GameObject* item = m_skillSelecting.Get()) MainController::SelectPetSkill(Number(item));
}

void PopupPet::UnlockSkillOnclick() {
    MetaUi::Click();
    engine::GameObject* item = m_skillSelecting.Get();
    if (!item) return;
    // The number is copied before the video starts, so the unlock goes to the skill that was
    // tapped even if another item is looked at by then.
    const int skill = Number(item);
    RewardedVideo::Show<PopupPet>(*this, PLACEMENT_SKILL, [skill](PopupPet&) {
        TrackingManager::WatchAd(PLACEMENT_SKILL);
        MainController::UnlockPetSkill(skill);
    });
}

void PopupPet::OnUpdateSkill() {
    InitSkills();
    StartPetAnim();
}

// ---- Skins -----------------------------------------------------------------------------------

void PopupPet::TabSkinOnclick(bool isOn) {
    MetaUi::Show(m_skinContent, isOn);
    MetaUi::Show(m_skinSelected, isOn);
    if (!isOn) return;
    MetaUi::Click();
    // With no skill looked at, the pet flies as the skill in use while skins are browsed.
    m_skillSelecting = nullptr;
    // Two builders at once would both add items to the same list.
    if (m_skinBuilder.valid()) StopCoroutine(m_skinBuilder);
    m_skinBuilder = StartCoroutine(InitSkins());
    StartPetAnim();
}

// Rebuilds the list from the template, then opens the details of the current skin, or of the first
// one when the current skin is not in the config. While it runs, m_itemCreating makes
// SkinItemOnclick ignore taps.
engine::Routine PopupPet::InitSkins() {
    m_itemCreating = true;
    engine::Transform* list = SkinList();
    engine::GameObject* templ = Child(m_skinContent.Get(), LIST_TEMPLATE);
    if (!list || !templ) {
        engine::Log::Warning("PopupPet: the skins list or its item template is missing");
        m_itemCreating = false;
        co_return;
    }
    // Old items are hidden at once because they may stay in the list until their destruction is
    // carried out. Walking from the end keeps the remaining indexes right if one leaves it
    // immediately.
    for (int i = list->childCount() - 1; i >= 0; --i) {
        engine::GameObject& old = list->GetChild(i)->gameObject();
        old.SetActive(false);
        engine::Destroy(&old);
    }
    engine::Ref<engine::GameObject> shown;
    // A copy, so the loop stays valid across its waits even if the config's list changes.
    const std::vector<PetSkinConfig> skins = MainModel::petConfig.skins;
    for (const PetSkinConfig& record : skins) {
        engine::GameObject* item = engine::Instantiate(*templ, list, false);
        if (!item) break;
        // The name carries the skin's number, which Number reads back wherever the item is used.
        item->name = DecimalText::FromInt(record.skin);
        item->SetActive(true);
        WireToggle(*item, true);
        InitSkinItem(*item);
        // With skins 1, 2 and 3 and skin 2 current, this holds item 1, then item 2, and stays
        // there.
        if (!shown || record.skin == MainModel::currentPetSkin) shown = item;
        co_await engine::WaitFrames(1);
    }
    // A notification from SetIsOn ends early in SkinItemOnclick because m_itemCreating is still
    // true. The details are therefore filled directly once the flag is cleared.
    if (engine::GameObject* item = shown.Get())
        if (auto* toggle = item->GetComponent<engine::Toggle>()) toggle->SetIsOn(true);
    m_itemCreating = false;
    if (engine::GameObject* item = shown.Get()) InitSkinInfo(*item);
}

void PopupPet::InitSkinItem(engine::GameObject& item) {
    const int number = Number(&item);
    ShowChild(&item, "selected", number == MainModel::currentPetSkin);
    ShowChild(&item, "lock", !MetaUi::Contains(MainModel::unlockPetSkins, number));
    engine::GameObject* drawing = Child(&item, "spine");
    DressPet(drawing ? drawing->GetComponent<engine::SkeletonGraphic>() : nullptr, number);
}

void PopupPet::InitSkinInfo(engine::GameObject& item) {
    m_skinSelecting = item;
    const int number = Number(&item);
    const PetSkinConfig record = MainModel::petConfig.GetSkinInfo(number);
    engine::GameObject* details = m_skinSelected.Get();
    // A record with coin 5 and time 60 reads "+5" and "/60s".
    SetChildText(details, "info/text-mining-coin", "+" + std::to_string(record.coin));
    SetChildText(details, "info/text-time", "/" + std::to_string(record.time) + "s");
    ShowChild(details, "button-unlock", !MetaUi::Contains(MainModel::unlockPetSkins, record.id));
    ShowChild(details, "button-select",
              MetaUi::Contains(MainModel::unlockPetSkins, number) && number != MainModel::currentPetSkin);
}

void PopupPet::SkinItemOnclick(engine::Toggle& toggle) {
    engine::GameObject& item = toggle.gameObject();
    if (!toggle.isOn() || m_skinSelecting.Get() == &item || m_itemCreating) return;
    MetaUi::Click();
    InitSkinInfo(item);
    StartPetAnim();
}

void PopupPet::SelectSkinOnclick() {
    MetaUi::Click();
    if (engine::GameObject* item = m_skinSelecting.Get()) MainController::ChangePetSkin(Number(item));
}

void PopupPet::UnlockSkinOnclick() {
    MetaUi::Click();
    engine::GameObject* item = m_skinSelecting.Get();
    if (!item) return;
    // Taken now for the same reason as in UnlockSkillOnclick: the selection may move while the
    // video plays.
    const int skin = Number(item);
    RewardedVideo::Show<PopupPet>(*this, PLACEMENT_SKIN, [skin](PopupPet&) {
        TrackingManager::WatchAd(PLACEMENT_SKIN);
        MainController::UnlockPetSkin(skin);
    });
}

void PopupPet::OnUpdateSkin() {
    // A hidden list can be left stale, since TabSkinOnclick rebuilds it whenever the tab comes on.
    if (!MetaUi::Shown(m_skinContent)) return;
    if (engine::Transform* list = SkinList())
        for (int i = 0; i < list->childCount(); ++i) {
            engine::GameObject& item = list->GetChild(i)->gameObject();
            // Items that a rebuild has discarded can still be among the children.
            if (!item.isPendingDestroy()) InitSkinItem(item);
        }
    if (engine::GameObject* shown = m_skinSelecting.Get()) InitSkinInfo(*shown);
}

// ---- The pet drawn ---------------------------------------------------------------------------

std::string PopupPet::FlyAnimation(int skill) {
    // A number that matches no case, such as the -1 that Number gives for an unreadable name,
    // flies as the default.
    switch (static_cast<PetSkill>(skill)) {
        case PetSkill::Magnet:
            return "fly_magnet";
        case PetSkill::Heart:
            return "fly_heart";
        default:
            return "fly";
    }
}

void PopupPet::StartPetAnim() {
    if (gameObject().activeInHierarchy()) StartCoroutine(InitPetAnim());
}

// Waits a frame before reading the selection, so changes made later in the frame that asked for it
// are seen too. Looking at skin 3 draws skin 3 with the current skill's flight; looking at a skill
// draws the current skin with that skill's flight.
engine::Routine PopupPet::InitPetAnim() {
    co_await engine::WaitFrames(1);
    engine::GameObject* skinItem = m_skinSelecting.Get();
    engine::GameObject* skillItem = m_skillSelecting.Get();
    const int skin = skinItem ? Number(skinItem) : MainModel::currentPetSkin;
    const int skill = skillItem ? Number(skillItem) : static_cast<int>(MainModel::currentPetSkill);
    engine::SkeletonGraphic* pet = m_petSpine.Get();
    DressPet(pet, skin);
    if (pet && pet->state()) pet->state()->SetAnimation(0, FlyAnimation(skill), true);
}

void PopupPet::CloseOnclick() {
    MetaUi::Click();
    MainController::ClosePopup(PopupType::Pet);
}

}  // namespace game
