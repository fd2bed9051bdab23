/*
 * Runs the lucky wheel popup, from spin to collected prize, on a normal or a mega face. A spin
 * starts from the free button or from doLuckySpinEvent; when the wheel stops, SpinComplete finds
 * the winner and ShowResult puts it on offer. GotOnclick or the answer to X2RewardOnclick's video
 * then takes the offer, with m_wheel.Take letting one of them through. Taking it runs
 * ActiveButtonSpin and UpdateMegaRewards, which swaps faces by MainModel's mega count, and starts
 * the fly-ins. Coins, hearts and pieces wait for that step, while a whole weapon is granted as its
 * result is shown.
 */
#include "game/meta/PopupLuckySpin.h"

#include <array>

#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameExtension.h"
#include "game/frame/GameUtils.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/PopupType.h"
#include "game/frame/SoundManager.h"
#include "game/meta/ItemSpin.h"
#include "game/meta/MetaUi.h"
#include "game/meta/WeaponPrize.h"
#include "game/meta/WheelSpin.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

constexpr const char* CLIP_SPIN = "LuckySpin_Spin";
constexpr const char* CLIP_COMPLETE = "LuckySpin_Complete";
constexpr const char* CLIP_CLOSE = "LuckySpin_Close";
constexpr const char* CLIP_BUTTON_DOWN = "ButtonSpin_MoveDown";
constexpr const char* CLIP_COINS = "Coin_MoveIn";
constexpr const char* CLIP_LIVES = "Lives_MoveIn";
constexpr const char* CLIP_PIECES = "PieceWeapon_MoveIn";
constexpr const char* SOUND_WIN = "spin-win";
constexpr const char* ICON_COIN = "icon-coin";
constexpr const char* ICON_HEART = "icon-heart";
constexpr const char* ICON_COIN_HEART = "icon-coin-heart";
constexpr const char* ICON_PUZZLE = "icon-puzzle";
constexpr const char* SKIN_FRAME = "skin";
constexpr const char* SKIN_ICON = "skin/icon-skin";

/// What a normal segment gives, by its name.
struct SegmentReward {
    // Up to three segments share a reward; unused slots are null, which FindSegment has to skip
    // before comparing.
    const char* names[3];
    int coins;
    int hearts;
    const char* icon;
    const char* text;
};
// The text is written out, not built from the numbers, so an amount has to be changed in both
// places. The weapon segment has no row; ShowResult recognises it by WEAPON_SEGMENT.
constexpr std::array<SegmentReward, 6> SEGMENTS = {{
    {{"1", "5", "9"}, 100, 0, ICON_COIN, "YOU GOT\n+100 COINS"},
    {{"3"}, 200, 0, ICON_COIN, "YOU GOT\n+200 COINS"},
    {{"7"}, 500, 0, ICON_COIN, "YOU GOT\n+500 COINS"},
    {{"2", "8"}, 0, 1, ICON_HEART, "YOU GOT\n+1 HEART"},
    {{"4"}, 0, 2, ICON_HEART, "YOU GOT\n+2 HEARTS"},
    {{"6"}, 500, 2, ICON_COIN_HEART, "YOU GOT\n+500 COINS\n+2 HEARTS"},
}};

// Returns a pointer into the constant table, so it stays valid; null means the name belongs to the
// weapon segment or to none.
const SegmentReward* FindSegment(const std::string& name) {
    for (const SegmentReward& segment : SEGMENTS)
        for (const char* n : segment.names)
            if (n && name == n) return &segment;
    return nullptr;
}

engine::LegacyAnimation* AnimationOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    return o ? o->GetComponent<engine::LegacyAnimation>() : nullptr;
}

engine::GameObject* Child(const engine::Ref<engine::GameObject>& parent, const char* path) {
    engine::GameObject* p = parent.Get();
    engine::Transform* child = p ? p->transform().Find(path) : nullptr;
    return child ? &child->gameObject() : nullptr;
}

// Give the two grants the plain void(int) type that CollectFlyIn takes.
void CollectCoins(int coins) { MainController::BonusCoin(coins); }
void CollectHearts(int hearts) { MainController::BonusHeart(hearts); }

}  // namespace

void PopupLuckySpin::Fields(engine::FieldVisitor& v) {
    v.Field("m_spin", m_spin);
    v.Field("m_buttonSpin", m_buttonSpin);
    v.Field("m_buttonSpinAds", m_buttonSpinAds);
    v.Field("m_arrow", m_arrow);
    v.Field("m_rewards", m_rewards);
    v.Field("m_megaRewards", m_megaRewards);
    v.Field("m_result", m_result);
    v.Field("m_textResult", m_textResult);
    v.Field("m_buttonX2Reward", m_buttonX2Reward);
    v.Field("m_buttonGot", m_buttonGot);
    v.Field("m_buttonNoThanks", m_buttonNoThanks);
    v.Field("m_buttonBack", m_buttonBack);
    v.Field("m_effectHitReward", m_effectHitReward);
    v.Field("m_coins", m_coins);
    v.Field("m_lives", m_lives);
    v.Field("m_pieceWeapon", m_pieceWeapon);
    v.Field("m_itemPuzzleWeapon", m_itemPuzzleWeapon);
    v.Field("m_completePuzzleWeapon", m_completePuzzleWeapon);
    v.Field("m_textCoin", m_textCoin);
    v.Field("m_textHeart", m_textHeart);
    v.Field("m_textPieceWeapon", m_textPieceWeapon);
    v.Field("m_textValueSpin", m_textValueSpin);
    v.Field("m_animationMega", m_animationMega);
    v.Field("m_avatar", m_avatar);
}

void PopupLuckySpin::Awake() {
    Messages("SpinOnclick", &PopupLuckySpin::SpinOnclick);
    Messages("SpinAdsOnclick", &PopupLuckySpin::SpinAdsOnclick);
    Messages("X2RewardOnclick", &PopupLuckySpin::X2RewardOnclick);
    Messages("GotOnclick", &PopupLuckySpin::GotOnclick);
    Messages("CloseOnclick", &PopupLuckySpin::CloseOnclick);
    Messages("Close", &PopupLuckySpin::Close);
    m_animation = GetComponent<engine::LegacyAnimation>();
    // The wheel gets its parts by position, so the order of this list matters as much as its
    // contents.
    m_wheel.Attach({m_spin, m_arrow, m_buttonSpin, m_buttonSpinAds, m_result, m_buttonBack, m_buttonX2Reward,
                    m_buttonNoThanks, m_pieceWeapon, m_itemPuzzleWeapon, m_completePuzzleWeapon, m_textPieceWeapon},
                   false);
    m_coinDisplay.Attach(
        m_textCoin, [](int value) { return GameUtils::CoinToString(value); }, false);
    m_heartDisplay.Attach(m_textHeart, nullptr, false);
}

// ---- Opening and closing ---------------------------------------------------------------------

void PopupLuckySpin::OnEnable() {
    // Each Add here needs its Remove in OnDisable, or a hidden popup would go on answering events.
    MainController::updateSpinEvent.Add(this, &PopupLuckySpin::OnUpdateSpin);
    MainController::doLuckySpinEvent.Add(this, &PopupLuckySpin::OnSpin);
    MainController::updateCoinEvent.Add(this, &PopupLuckySpin::OnUpdateCoin);
    MainController::updateCoinFakeEvent.Add(this, &PopupLuckySpin::OnUpdateCoinAnimation);
    MainController::updateHeartEvent.Add(this, &PopupLuckySpin::OnUpdateHeart);
    MainController::updateHeartFakeEvent.Add(this, &PopupLuckySpin::OnUpdateHeartAnimation);

    // Cleared by an accepted press on either spin button and raised again by the next opening;
    // CloseOnclick reads it to decide on the button's own clip.
    m_buttonSpinActive = true;
    m_isComplete = false;
    m_isMegaSpin = false;
    m_wheel.Open();
    m_coinDisplay.Set(MainModel::totalCoin);
    m_heartDisplay.Set(MainModel::totalHeart);
    OnUpdateSpin();
    if (const GameConfigObject* games = ConfigLoader::Games())
        MetaUi::SetIcon(m_avatar.Get(), games->GetPlayerAvatar(MainModel::currentSkin()));
    // Every opening starts on the normal face.
    SetMegaFace(false);
    // Undoes a mega face the last opening may have ended on: mega segments shrink to nothing and
    // normal ones return to full size, ready for UpdateMegaRewards to scale.
    for (auto& segment : m_megaRewards)
        if (engine::RectTransform* rect = segment.Get()) rect->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    for (auto& segment : m_rewards) {
        if (engine::RectTransform* rect = segment.Get()) {
            rect->gameObject().SetActive(true);
            rect->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
}

void PopupLuckySpin::OnDisable() {
    MainController::updateSpinEvent.Remove(this, &PopupLuckySpin::OnUpdateSpin);
    MainController::doLuckySpinEvent.Remove(this, &PopupLuckySpin::OnSpin);
    MainController::updateCoinEvent.Remove(this, &PopupLuckySpin::OnUpdateCoin);
    MainController::updateCoinFakeEvent.Remove(this, &PopupLuckySpin::OnUpdateCoinAnimation);
    MainController::updateHeartEvent.Remove(this, &PopupLuckySpin::OnUpdateHeart);
    MainController::updateHeartFakeEvent.Remove(this, &PopupLuckySpin::OnUpdateHeartAnimation);
    m_wheel.Halt();
    // A coin or heart fly-in cut off here loses just its animation, since CollectFlyIn grants
    // before it waits.
    StopAllCoroutines();
    m_coinDisplay.Stop();
    m_heartDisplay.Stop();
    // A mega face left unspun after a spin of this opening is lost.
    if (m_isComplete && m_isMegaSpin) {
        // Otherwise the stored count would still say a mega spin is due while the next opening
        // starts on the normal face.
        MainModel::ClearMegaSpin();
        SetMegaFace(false);
        m_isMegaSpin = false;
    }
}

void PopupLuckySpin::CloseOnclick() {
    MetaUi::Click();
    m_wheel.Stop();
    // When the closing clip plays, the popup is not closed here; that is left to the "Close"
    // message registered in Awake. Without the clip, Close runs at once.
    if (engine::LegacyAnimation* animation = m_animation.Get();
        !animation || !MetaUi::HasClip(*animation, CLIP_CLOSE) || !animation->Play(CLIP_CLOSE)) {
        Close();
        return;
    }
    if (!m_wheel.spinning() && m_buttonSpinActive) {
        engine::Button* shown = m_wheel.spinShown() ? m_buttonSpin.Get() : m_buttonSpinAds.Get();
        if (shown) PlayClip(shown->GetComponent<engine::LegacyAnimation>(), CLIP_BUTTON_DOWN);
    }
}

void PopupLuckySpin::Close() {
    MainController::ClosePopup(PopupType::LuckySpin);
    // The closing clip folds the popup; an opening that does not play the opening clip (one
    // that waited in the queue) shows it unfolded.
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

// ---- Spinning --------------------------------------------------------------------------------

void PopupLuckySpin::OnUpdateSpin() { m_wheel.ShowSpinControl(MainModel::spinQuatity > 0); }

void PopupLuckySpin::SpinOnclick() {
    if (!m_wheel.ClickSpin()) return;
    m_buttonSpinActive = false;
    Spin();
}

void PopupLuckySpin::SpinAdsOnclick() {
    if (!m_wheel.ClickSpin()) return;
    m_buttonSpinActive = false;
    // Spin is not called here: the video path comes back through doLuckySpinEvent and OnSpin. The
    // placement tells a mega spin from a normal one.
    LuckyWheel::SpinByVideo(m_isMegaSpin ? PLACEMENT_MEGA : PLACEMENT_SPIN, "PopupLuckySpin");
}

void PopupLuckySpin::OnSpin() { Spin(); }

void PopupLuckySpin::Spin() {
    // The event reaches this through OnSpin without a check, so the wheel is asked here.
    if (!m_wheel.CanSpin()) return;
    if (m_isMegaSpin) TrackingManager::ButtonImpression(PLACEMENT_MEGA);
    PlayClip(m_animation.Get(), CLIP_SPIN);
    // The wheel's callback looks the popup up again through a Ref, as it may be gone when the
    // wheel stops.
    engine::Ref<PopupLuckySpin> self(this);
    m_wheel.Start([self] {
        if (PopupLuckySpin* popup = self.Get()) popup->SpinComplete();
    });
}

void PopupLuckySpin::SpinComplete() {
    // The index belongs to the list of the current face and is negative when no segment lies under
    // the pointer.
    const int winner = m_wheel.Stopped(m_isMegaSpin ? m_megaRewards : m_rewards);
    m_isComplete = true;
    // Mega and weapon results never fill this pair, so without the reset GotOnclick would pay the
    // previous spin's coins and hearts again.
    m_collectionReward = {0, 0};
    // Spent before the winner is looked at, so a stop on a gap costs a spin too.
    MainController::UpdateSpin(-1);
    if (!m_isMegaSpin) {
        // Normal spins move the mega count, mega spins do not. The face stays as it is for now;
        // UpdateMegaRewards changes it once the result is taken.
        MainModel::UpdateMegaSpin(1);
        if (winner >= 0) {
            // The object's name is the key into SEGMENTS, so renaming a segment changes its prize.
            m_reward = m_rewards[static_cast<size_t>(winner)]->gameObject().name;
            ShowResult(m_reward);
            return;
        }
    } else if (ItemSpin* segment =
                   winner >= 0 ? m_megaRewards[static_cast<size_t>(winner)]->GetComponent<ItemSpin>() : nullptr) {
        m_itemSpin = segment;
        ShowResult(*segment);
        return;
    }
    // A wheel laid out with a gap under the pointer: nothing won, and the player can go on.
    engine::Log::Warning("PopupLuckySpin: no segment under the pointer");
    MetaUi::Show(m_buttonBack, true);
}

// ---- Results ---------------------------------------------------------------------------------

void PopupLuckySpin::HideResultIcons() {
    for (const char* icon : {ICON_HEART, ICON_COIN, ICON_COIN_HEART, ICON_PUZZLE, SKIN_FRAME})
        if (engine::GameObject* child = Child(m_result, icon)) child->SetActive(false);
}

// With gotOnly the doubling offer and its refusal give way to the single Got button, used for a
// whole weapon, which is not doubled. Icons and text are cleared here, so callers fill them in
// afterwards.
void PopupLuckySpin::OpenResult(bool gotOnly) {
    SoundManager::PlaySound(SOUND_WIN);
    MetaUi::Show(m_result, true);
    MetaUi::Show(m_effectHitReward, true);
    HideResultIcons();
    MetaUi::Show(m_buttonX2Reward, !gotOnly);
    MetaUi::Show(m_buttonNoThanks, !gotOnly);
    MetaUi::Show(m_buttonGot, gotOnly);
    MetaUi::SetText(m_textResult, "");
    // Puts the result up for Take, which GotOnclick and the video callback both ask before paying.
    m_wheel.Offer();
}

void PopupLuckySpin::ShowResult(const std::string& segment) {
    const SegmentReward* reward = FindSegment(segment);
    const bool weapon = !reward && segment == WEAPON_SEGMENT;
    OpenResult(weapon);
    if (reward) {
        if (engine::GameObject* icon = Child(m_result, reward->icon)) icon->SetActive(true);
        MetaUi::SetText(m_textResult, reward->text);
        // Only noted here; the fly-ins grant it once the player takes the result.
        m_collectionReward = {reward->coins, reward->hearts};
        return;
    }
    if (!weapon) return;
    const int prize = GetRandomWeapon();
    // Granted at once, unlike coins and hearts, so closing the popup without pressing Got does not
    // lose the weapon.
    WeaponPrize::GrantOnce(prize);
    if (engine::GameObject* frame = Child(m_result, SKIN_FRAME)) frame->SetActive(true);
    if (engine::GameObject* icon = Child(m_result, SKIN_ICON))
        MetaUi::SetIcon(icon->GetComponent<engine::Image>(), WeaponPrize::Avatar(prize));
}

// A mega result shows the weapon's picture together with the piece count, 3 pieces reading X3. The
// pieces are collected later, through CollectPieceWeapon.
void PopupLuckySpin::ShowResult(ItemSpin& segment) {
    OpenResult(false);
    if (engine::GameObject* frame = Child(m_result, SKIN_FRAME)) frame->SetActive(true);
    if (engine::GameObject* puzzle = Child(m_result, ICON_PUZZLE)) {
        puzzle->SetActive(true);
        if (engine::Transform* text = puzzle->transform().Find("text-piece"))
            if (auto* label = text->GetComponent<engine::Text>())
                label->SetText("X" + std::to_string(segment.pieceWeapon));
    }
    if (engine::GameObject* icon = Child(m_result, SKIN_ICON))
        MetaUi::SetIcon(icon->GetComponent<engine::Image>(), WeaponPrize::Avatar(segment.config));
}

int PopupLuckySpin::GetRandomWeapon() const { return WeaponPrize::Pick(WEAPON_REWARD); }

void PopupLuckySpin::GotOnclick() {
    MetaUi::Click();
    // False when the doubled claim has taken the result already, so the prize is paid once.
    if (!m_wheel.Take()) return;
    // Has to come before the mega count is cleared and the face swapped: it reads the count to see
    // whether the first mega spin is due.
    ActiveButtonSpin();
    if (m_isMegaSpin) {
        // Cleared ahead of UpdateMegaRewards, which then finds no mega spin due and brings the
        // normal face back.
        MainModel::ClearMegaSpin();
        if (ItemSpin* segment = m_itemSpin.Get())
            StartCoroutine(CollectPieceWeapon(segment->config, segment->pieceWeapon));
    } else {
        MetaUi::Show(m_result, false);
        MetaUi::Show(m_buttonBack, true);
    }
    UpdateMegaRewards();
    // After a mega or weapon result both amounts are 0 and these routines end at once.
    StartCoroutine(CollectFlyIn(m_coins, CLIP_COINS, m_collectionReward.first, &CollectCoins));
    StartCoroutine(CollectFlyIn(m_lives, CLIP_LIVES, m_collectionReward.second, &CollectHearts));
}

void PopupLuckySpin::X2RewardOnclick() {
    MetaUi::Click();
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) {
        engine::Log::Error("PopupLuckySpin: no ad service for the doubled result");
        return;
    }
    engine::Ref<PopupLuckySpin> self(this);
    // The face as it was at the press; m_isMegaSpin may have changed by the time the video
    // answers.
    const bool mega = m_isMegaSpin;
    const std::string placement = mega ? PLACEMENT_MEGA_X2 : PLACEMENT_X2;
    // The result is taken in the answer, not at the press, so until then GotOnclick can still
    // collect it once.
    ads->ShowVideoReward(placement, [self, mega, placement] {
        PopupLuckySpin* popup = self.Get();
        // The result taken meanwhile (or the popup gone) leaves nothing to double.
        if (!popup || !popup->m_wheel.Take()) return;
        if (mega) {
            popup->ActiveButtonSpin();
            MainModel::ClearMegaSpin();
            popup->UpdateMegaRewards();
            if (ItemSpin* segment = popup->m_itemSpin.Get())
                popup->StartCoroutine(popup->CollectPieceWeapon(segment->config, 2 * segment->pieceWeapon));
        } else {
            // Doubled in place: 500 coins and 2 hearts become 1000 and 4. The next SpinComplete
            // resets the pair.
            popup->m_collectionReward.first *= 2;
            popup->m_collectionReward.second *= 2;
            MetaUi::Show(popup->m_result, false);
            MetaUi::Show(popup->m_buttonBack, true);
            popup->ActiveButtonSpin();
            popup->UpdateMegaRewards();
            popup->StartCoroutine(
                popup->CollectFlyIn(popup->m_coins, CLIP_COINS, popup->m_collectionReward.first, &CollectCoins));
            popup->StartCoroutine(
                popup->CollectFlyIn(popup->m_lives, CLIP_LIVES, popup->m_collectionReward.second, &CollectHearts));
        }
        TrackingManager::WatchAd(placement);
    });
}

void PopupLuckySpin::ActiveButtonSpin() {
    PlayClip(m_animation.Get(), CLIP_COMPLETE);
    const int progress = MainModel::currentMegaSpin;
    // Zero also divides evenly, so the second test keeps a fresh count from passing as due. The
    // free control is offered while isFirstMegaSpin is still false; later mega spins keep the
    // control already shown.
    if (progress % MEGA_EVERY == 0 && progress >= MEGA_EVERY && !MainModel::isFirstMegaSpin) {
        // The first mega spin ever is free.
        MainModel::CompleteFirstMegaSpin();
        m_wheel.ShowSpinControl(true);
    }
    WriteMegaLabel();
}

// ---- Faces -----------------------------------------------------------------------------------

void PopupLuckySpin::WriteMegaLabel() {
    MetaUi::SetText(m_textValueSpin,
                    std::to_string(MainModel::currentMegaSpin % MEGA_EVERY) + "/" + std::to_string(MEGA_EVERY));
}

// The progress label is hidden on the mega face and rewritten on the way back, since the count may
// have been cleared meanwhile.
void PopupLuckySpin::SetMegaFace(bool on) {
    if (engine::LegacyAnimation* pulse = m_animationMega.Get()) {
        pulse->SetEnabled(on);
        if (on && MetaUi::HasClip(*pulse, pulse->m_clipName)) {
            pulse->Play();
        } else {
            pulse->Stop();
            // Stopping can leave the object at whatever size the pulse had reached.
            pulse->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
    if (engine::Text* label = m_textValueSpin.Get()) label->gameObject().SetActive(!on);
    if (!on) WriteMegaLabel();
}

void PopupLuckySpin::UpdateMegaRewards() {
    const int progress = MainModel::currentMegaSpin;
    const bool megaDue = progress % MEGA_EVERY == 0 && progress >= MEGA_EVERY;
    if (megaDue == m_isMegaSpin) return;
    m_isMegaSpin = megaDue;
    SetMegaFace(megaDue);
    if (megaDue) InitializedPieceSkin();
    const auto& hide = megaDue ? m_rewards : m_megaRewards;
    const auto& show = megaDue ? m_megaRewards : m_rewards;
    for (const auto& segment : hide)
        if (engine::RectTransform* rect = segment.Get())
            GameExtension::ScaleObject(rect->transform(), 1.0f, 0.0f, FACE_SECONDS, 0.0f);
    for (size_t i = 0; i < show.size(); ++i) {
        engine::RectTransform* rect = show[i].Get();
        if (!rect) continue;
        rect->gameObject().SetActive(true);
        // Segments appear one after another: the first waits FACE_DELAY, the third two
        // FACE_DELAY_STEP more.
        GameExtension::ScaleObject(rect->transform(), 0.0f, 1.0f, FACE_SECONDS,
                                   FACE_DELAY + FACE_DELAY_STEP * static_cast<float>(i));
    }
}

void PopupLuckySpin::InitializedPieceSkin() { m_weaponPieces = LuckyWheel::FillPieceSegments(m_megaRewards); }

void PopupLuckySpin::RandomWeaponPiece() {
    m_weaponPieces = WheelSpin::RandomWeaponPieces(static_cast<int>(m_megaRewards.size()));
}

// ---- Fly-ins and displays --------------------------------------------------------------------

engine::Routine PopupLuckySpin::CollectFlyIn(engine::Ref<engine::GameObject> flyIn, const char* clip, int amount,
                                             void (*grant)(int)) {
    if (amount <= 0) co_return;
    MetaUi::Show(flyIn, true);
    engine::Ref<engine::LegacyAnimation> animation = AnimationOf(flyIn);
    PlayClip(animation.Get(), clip);
    // Granted before the wait, so stopping the routine by closing the popup cannot lose the
    // amount.
    grant(amount);
    // A missing clip is never playing, so the wait ends at once; the Ref covers an object
    // destroyed while the clip runs.
    const auto playing = [animation, clip] { return animation.Get() && animation->IsPlaying(clip); };
    co_await engine::WaitWhile(playing);
    MetaUi::Show(flyIn, false);
}

engine::Routine PopupLuckySpin::CollectPieceWeapon(int weapon, int pieces) {
    engine::Ref<engine::LegacyAnimation> clip = AnimationOf(m_pieceWeapon);
    // An invalid handle means there is no running collection to wait for, so neither the clip nor
    // EndPieces follows.
    if (!m_wheel.CollectPieces(*this, weapon, pieces).valid()) co_return;
    PlayClip(clip.Get(), CLIP_PIECES);
    const auto playing = [clip] { return clip.Get() && clip->IsPlaying(CLIP_PIECES); };
    co_await engine::WaitWhile(playing);
    m_wheel.EndPieces();
}

void PopupLuckySpin::OnUpdateCoin(int total) { m_coinDisplay.Set(total); }

void PopupLuckySpin::OnUpdateCoinAnimation(int value) { m_coinDisplay.CountTo(value, COUNT_SECONDS); }

void PopupLuckySpin::OnUpdateHeart(int total, std::optional<engine::Vector3>) { m_heartDisplay.Set(total); }

void PopupLuckySpin::OnUpdateHeartAnimation(int value) { m_heartDisplay.CountTo(value, COUNT_SECONDS); }

void PopupLuckySpin::OnUpdatePieceWeaponAnimation(int value, int total) { m_wheel.CountPieces(value, total); }

// Accepts null and skips a clip the animation lacks, so callers need no test for optional parts.
void PopupLuckySpin::PlayClip(engine::LegacyAnimation* animation, const char* clip) {
    if (animation && MetaUi::HasClip(*animation, clip)) animation->Play(clip);
}

}  // namespace game
