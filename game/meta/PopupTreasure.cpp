/*
 * Runs a visit to the treasure chests, where each opening costs a key and draws a gift from a list
 * made at the start of the visit. A tap takes the gift out, spends the key and records a delivery;
 * a trail then flies to the chest, and its landing opens the chest and grants the gift. Key
 * changes come back through an event that updates the keys, the back button and the get-key
 * button. Closing grants the deliveries still in flight. Beside this, a routine keeps the prize
 * weapon firing until m_stopFiring is set.
 */
#include "game/meta/PopupTreasure.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Sequence.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/PopupType.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/SoundManager.h"
#include "game/frame/VibrationExtension.h"
#include "game/meta/MetaUi.h"
#include "game/meta/PopupTreasureItem.h"
#include "game/meta/WeaponPrize.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

constexpr const char* SOUND_CHEER = "sound_ui_cheer";
constexpr float BACK_DELAY = 1.0f;
constexpr float BACK_SECONDS = 0.25f;
constexpr float GET_SECONDS = 0.5f;
constexpr float BOARD_OUT_SECONDS = 0.35f;
constexpr float BOARD_BACK_SECONDS = 0.5f;
// The fade is shorter than the hold, so each colour is fully reached before the next fade starts.
constexpr float BLINK_FADE = 0.15f;
constexpr float BLINK_HOLD = 0.2f;
constexpr engine::Color KEY_RED{1.0f, 0.0f, 0.0f, 1.0f};

engine::Tweener<engine::Color>& FadeColor(engine::Image& image, engine::Color color, float seconds) {
    return engine::Tweens::ToProperty(image, &engine::Image::color, &engine::Image::SetColor, color, seconds);
}

// Returns a reference, so the fallback for an index past the end has to be a static string that
// outlives the call.
const std::string& Entry(const std::vector<std::string>& list, size_t index) {
    static const std::string none;
    return index < list.size() ? list[index] : none;
}

// Each entry is equally likely, so a value listed twice comes up twice as often. The table must
// not be empty, since there would be no element to return.
template <class T>
T Draw(const std::vector<T>& table) {
    return table[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(table.size())))];
}

}  // namespace

void PopupTreasure::Fields(engine::FieldVisitor& v) {
    v.Field("m_maxKeyPerPlay", m_maxKeyPerPlay);
    v.Field("m_weaponSpine", m_weaponSpine);
    v.Field("m_skeletonGraphicWeapon", m_skeletonGraphicWeapon);
    v.Field("m_buttonGet", m_buttonGet);
    v.Field("m_buttonBack", m_buttonBack);
    v.Field("m_objectItems", m_objectItems);
    v.Field("m_imageKeys", m_imageKeys);
    v.Field("m_spriteKeys", m_spriteKeys);
    v.Field("m_spriteGifts", m_spriteGifts);
    v.Field("m_effectHitSkin", m_effectHitSkin);
    v.Field("m_gunHead", m_gunHead);
    v.Field("m_effectTrail", m_effectTrail);
    v.Field("m_bullet", m_bullet);
}

void PopupTreasure::Awake() {
    Messages("ItemOnclick", &PopupTreasure::ItemOnclick);
    Messages("GetKeyOnclick", &PopupTreasure::GetKeyOnclick);
    Messages("BackOnclick", &PopupTreasure::BackOnclick);
}

// ---- A visit ---------------------------------------------------------------------------------

void PopupTreasure::OnEnable() {
    // Set here because OnDisable stops all coroutines: a tap block cut short by closing would
    // otherwise leave the chests dead on the next visit.
    m_canTap = true;
    m_keyUseRemaining = m_maxKeyPerPlay;
    m_stopFiring = false;
    m_chestOpened = 0;
    m_deliveries.clear();
    m_weapon = GetRandomWeapon();
    // The best prize takes index 0 and the rest follow, one gift per chest: nine chests give the
    // prize and eight coin or heart gifts. ItemOnclick relies on the prize being first.
    m_gifts.assign(1, m_bestPrizeType);
    for (size_t i = 1; i < m_objectItems.size(); ++i)
        m_gifts.push_back(engine::Random::Range(0, 10) < COIN_CHANCE ? Reward::Coin : Reward::Heart);
    for (const auto& chest : m_objectItems)
        if (engine::GameObject* object = chest.Get())
            if (auto* button = object->GetComponent<engine::Button>()) button->SetInteractable(true);
    MetaUi::Show(m_buttonBack, false);
    MetaUi::Show(m_buttonGet, false);
    MetaUi::Show(m_effectHitSkin, false);
    StartCoroutine(ResetUI());
    MainController::updateKeyTreasureEvent.Add(this, &PopupTreasure::OnUpdateKey);
    TrackingManager::TreasureOpen();
}

void PopupTreasure::OnDisable() {
    MainController::updateKeyTreasureEvent.Remove(this, &PopupTreasure::OnUpdateKey);
    // Set along with stopping the coroutines, so the volley loop's own condition is false as well.
    m_stopFiring = true;
    StopAllCoroutines();
    m_blink = {};
    // What is still flying to its chest is granted now.
    for (size_t i = 0; i < m_deliveries.size(); ++i) Deliver(static_cast<int>(i));
    // Stores the number of keys left after the visit.
    engine::SettingsStore::SetInt(GameConstant::PLAYER_PREF_KEY_QUANTITY, MainModel::keyQuantity);
}

// Fills the views two frames after enabling; the chests' tap handling does not wait for it. The
// back button is hidden first, so that OnDisplay alone decides whether it shows.
engine::Routine PopupTreasure::ResetUI() {
    co_await engine::WaitFrames(2);
    m_canGetAds = true;
    MetaUi::Show(m_buttonBack, false);
    OnDisplay();
    // The drawings need a skin named after the weapon's number: weapon 3 uses "gun_3".
    const std::string skin = "gun_" + std::to_string(m_weapon);
    const GameConfigObject* games = ConfigLoader::Games();
    for (auto* drawing : {m_weaponSpine.Get(), m_skeletonGraphicWeapon.Get()}) {
        if (!drawing) continue;
        GameExtension::SetSkin(*drawing, skin);
        // The drawing's look: the weapon's picture at the drawing's size.
        if (auto* look = drawing->GetComponent<engine::Image>(); look && games)
            look->SetSprite(games->GetWeaponAvatar(m_weapon));
    }
    for (const auto& chest : m_objectItems)
        if (engine::GameObject* object = chest.Get())
            if (auto* item = object->GetComponent<PopupTreasureItem>()) item->Init();
    StartCoroutine(ICreateBullet(m_weapon));
}

int PopupTreasure::GetRandomWeapon() const { return WeaponPrize::Pick(WEAPON_REWARD); }

// ---- Keys ------------------------------------------------------------------------------------

bool PopupTreasure::NoKeyToUse() const { return UsableKeys() <= 0; }

// Two limits apply, the visit's allowance and the keys owned. With an allowance of 3, five owned
// keys give 3 usable and one owned key gives 1.
int PopupTreasure::UsableKeys() const { return std::max(0, std::min(m_keyUseRemaining, MainModel::keyQuantity)); }

// The board is taken to be the parent of the first key image, so that image must stay a direct
// child of it. Null without images or when the parent has no RectTransform.
engine::RectTransform* PopupTreasure::KeyBoard() const {
    engine::Image* first = m_imageKeys.empty() ? nullptr : m_imageKeys.front().Get();
    engine::Transform* board = first ? first->transform().parent() : nullptr;
    return board ? board->GetComponent<engine::RectTransform>() : nullptr;
}

void PopupTreasure::SlideBoard(float x, float seconds) {
    engine::RectTransform* board = KeyBoard();
    if (!board) return;
    // A slide still running would keep writing x against the new one.
    engine::Tweens::Kill(*board);
    engine::Tweens::ToProperty(
        *board, [](engine::RectTransform& rect) { return rect.anchoredPosition().x; },
        [](engine::RectTransform& rect, float value) {
            // Only x is animated; y is read afresh at each step, so a change of height during the
            // slide is kept.
            rect.SetAnchoredPosition({value, rect.anchoredPosition().y});
        },
        x, seconds)
        .SetEase(engine::Ease::Linear);
}

// Sprite 0 marks a usable key and sprite 1 a spent one, filled from the left: with 2 usable keys
// and three images, the third shows as spent.
void PopupTreasure::ShowKeys() {
    const int usable = UsableKeys();
    for (size_t i = 0; i < m_imageKeys.size(); ++i)
        if (engine::Image* key = m_imageKeys[i].Get())
            key->SetSprite(Entry(m_spriteKeys, static_cast<int>(i) < usable ? 0 : 1));
}

void PopupTreasure::OnDisplay() {
    m_canGetAds = !m_gifts.empty();
    // Also with no key stored at all: the board always has a way back.
    if (!MetaUi::Shown(m_buttonBack)) MetaUi::Show(m_buttonBack, NoKeyToUse());
    MetaUi::Show(m_buttonGet, NoKeyToUse() && !m_gifts.empty());
    if (engine::RectTransform* board = KeyBoard()) {
        // The board's place beside the get-key control, as laid out (taken once: the board
        // may be left there by an earlier visit).
        if (!m_keyBoardX) m_keyBoardX = board->anchoredPosition().x;
        engine::Tweens::Kill(*board);
        const float y = board->anchoredPosition().y;
        // The board sits in the middle, at x 0, unless the get-key button needs the room beside
        // it.
        board->SetAnchoredPosition({MetaUi::Shown(m_buttonGet) ? *m_keyBoardX : 0.0f, y});
    }
    ShowKeys();
}

// Reacts to each change of the key count. The get-key button grows in when the keys run out with
// gifts left, and shrinks away when new keys arrive. It vanishes at once when no gift is left,
// since more keys would buy nothing. The board slides in step with the two animated cases.
void PopupTreasure::OnUpdateKey() {
    m_canGetAds = !m_gifts.empty();
    const bool noKey = NoKeyToUse();
    // Tested for being inactive, so further events without a key do not start the animation over.
    if (engine::GameObject* back = m_buttonBack.Get(); back && !back->activeSelf() && noKey) {
        back->SetActive(true);
        GameExtension::ScaleObject(back->transform(), 0.0f, 1.0f, BACK_SECONDS, BACK_DELAY);
    }
    if (engine::GameObject* get = m_buttonGet.Get()) {
        const bool gifts = !m_gifts.empty();
        if (!get->activeSelf()) {
            if (noKey && gifts) {
                get->SetActive(true);
                GameExtension::ScaleObject(get->transform(), 0.0f, 1.0f, GET_SECONDS, 0.0f);
                SlideBoard(m_keyBoardX.value_or(0.0f), BOARD_OUT_SECONDS);
            }
        } else if (noKey) {
            if (!gifts) get->SetActive(false);
        } else if (gifts) {
            // The shrink ends half a second later, when the button may be gone, so the callback
            // holds a Ref and checks it.
            engine::Ref<engine::GameObject> ref(*get);
            GameExtension::ScaleObject(get->transform(), 1.0f, 0.0f, GET_SECONDS, 0.0f, [ref] {
                if (engine::GameObject* shown = ref.Get()) shown->SetActive(false);
            });
            SlideBoard(0.0f, BOARD_BACK_SECONDS);
        } else {
            get->SetActive(false);
        }
    }
    ShowKeys();
}

// Meant to be called after a key is spent: the number still usable is then the index of the key
// just used. Going from 3 keys to 2 gives index 2, the third image. The clamp covers more keys
// than images.
engine::Vector3 PopupTreasure::GetPositionKey() const {
    if (m_imageKeys.empty()) return transform().position();
    const int index = std::clamp(UsableKeys(), 0, static_cast<int>(m_imageKeys.size()) - 1);
    const engine::Image* key = m_imageKeys[static_cast<size_t>(index)].Get();
    return key ? key->transform().position() : transform().position();
}

void PopupTreasure::NotEnoughKey() {
    VibrationExtension::Vibrate(VIBRATE_MS);
    // A second tap restarts the blink; two routines would fade the same images to opposite
    // colours.
    if (m_blink.valid()) StopCoroutine(m_blink);
    m_blink = StartCoroutine(IBlinkKey(BLINK_SECONDS));
}

// Runs whole cycles of 0.4 s, red then white, so the keys end up white. A duration of 1 s leaves
// 0.6, then 0.2, then less than zero: three cycles, 1.2 s in all.
engine::Routine PopupTreasure::IBlinkKey(float duration) {
    float time = duration;
    while (time > 0.0f) {
        for (auto& key : m_imageKeys)
            if (engine::Image* image = key.Get()) FadeColor(*image, KEY_RED, BLINK_FADE);
        co_await engine::WaitSeconds(BLINK_HOLD);
        for (auto& key : m_imageKeys)
            if (engine::Image* image = key.Get()) FadeColor(*image, engine::Color::white(), BLINK_FADE);
        co_await engine::WaitSeconds(BLINK_HOLD);
        time -= 2.0f * BLINK_HOLD;
    }
}

void PopupTreasure::GetKeyOnclick() {
    if (!m_canGetAds) return;
    MetaUi::Click();
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) {
        engine::Log::Error("PopupTreasure: no ad service for the keys");
        return;
    }
    // The answer comes after the video, when the popup may have been destroyed, so the callback
    // holds a Ref instead of this.
    engine::Ref<PopupTreasure> self(this);
    ads->ShowVideoReward(PLACEMENT_KEYS, [self] {
        PopupTreasure* popup = self.Get();
        // One refill while the keys are out: a second answer (or a closed board) pays nothing.
        if (!popup || !popup->gameObject().activeInHierarchy() || !popup->NoKeyToUse()) return;
        // The allowance is refilled before the keys are added, because OnUpdateKey reads it: with
        // the allowance still at 0 it would find no usable key and leave the get-key button up.
        popup->m_keyUseRemaining = popup->m_maxKeyPerPlay;
        MainController::UpdateKeyTreasure(popup->m_maxKeyPerPlay);
        TrackingManager::WatchAd(PLACEMENT_KEYS);
        MetaUi::Show(popup->m_buttonBack, false);
    });
}

void PopupTreasure::BackOnclick() {
    MetaUi::Click();
    m_stopFiring = true;
    MainController::ClosePopup(PopupType::Treasure);
}

// ---- Chests ----------------------------------------------------------------------------------

void PopupTreasure::ItemOnclick(int chest) {
    if (!m_canTap) return;
    MetaUi::Click();
    if (chest < 0 || chest >= static_cast<int>(m_objectItems.size())) return;
    engine::GameObject* object = m_objectItems[static_cast<size_t>(chest)].Get();
    auto* item = object ? object->GetComponent<PopupTreasureItem>() : nullptr;
    // Comes before the key check, so a tap on an open chest does not make the keys blink.
    if (!item || item->opened()) return;
    if (NoKeyToUse()) {
        NotEnoughKey();
        return;
    }
    StartCoroutine(IDelayClick());
    if (auto* button = object->GetComponent<engine::Button>()) button->SetInteractable(false);
    // The gift is taken out before the key is spent, so that the key board, refreshed by the
    // spent key, knows whether any gift is left to offer keys for.
    std::optional<Reward> gift;
    if (!m_gifts.empty()) {
        // The best prize heads the list and is withheld from the first openings; a withheld
        // range never empties (a remote count past the chests is held to the last gift).
        const int count = static_cast<int>(m_gifts.size());
        // With nine gifts and the prize withheld, the draw covers indices 1 to 8. With one gift
        // left, min(1, 0) gives 0 and that gift is drawn. A remote value of 2 withholds the prize
        // from the first two openings, when m_chestOpened is 0 and 1.
        const int lower = std::min(m_chestOpened < RemoteConfig::chestHaveBestPrize ? 1 : 0, count - 1);
        const int index = engine::Random::Range(lower, count);
        gift = m_gifts[static_cast<size_t>(index)];
        // Erasing keeps the order, so an undrawn best prize stays at index 0.
        m_gifts.erase(m_gifts.begin() + index);
    }
    --m_keyUseRemaining;
    MainController::UpdateKeyTreasure(-1);
    if (!gift) return;
    // Recorded before the trail starts, so that OnDisable can still grant it. The trail is given
    // the index and not a pointer, since a later push_back may move the elements.
    m_deliveries.push_back(Delivery{chest, *gift});
    TrailEffectUnlockTreasure(GetPositionKey(), object->transform().position(),
                              static_cast<int>(m_deliveries.size()) - 1);
    ++m_chestOpened;
}

engine::Routine PopupTreasure::IDelayClick() {
    m_canTap = false;
    co_await engine::WaitSeconds(TAP_BLOCK);
    m_canTap = true;
}

// Flies a copy of the trail from the key to the chest and delivers on landing. If no trail can be
// made, the gift is delivered at once and not lost.
void PopupTreasure::TrailEffectUnlockTreasure(engine::Vector3 from, engine::Vector3 to, int delivery) {
    engine::GameObject* templ = m_effectTrail.Get();
    engine::Transform* board = templ ? templ->transform().parent() : nullptr;
    engine::GameObject* trail = board ? engine::Instantiate(*templ, board, true) : nullptr;
    if (!trail) {
        Deliver(delivery);
        return;
    }
    engine::Transform& t = trail->transform();
    const engine::Transform& root = *board;
    // The path is tweened in the board's local space, so both world positions are converted to it
    // first.
    const engine::Vector3 start = root.InverseTransformPoint(from);
    const engine::Vector3 end = root.InverseTransformPoint(to);
    t.SetLocalPosition({start.x, start.y, 0.0f});
    trail->SetActive(true);
    // Converted to world units, so that dividing by TRAIL_SPEED gives the flight time: a chest
    // twice as far takes twice as long.
    const float distance = std::hypot(end.x - start.x, end.y - start.y) / UNITS_PER_WORLD_UNIT;
    engine::Ref<PopupTreasure> self(this);
    engine::Ref<engine::GameObject> trailRef(*trail);
    // The extra point, one world unit right of and above the start, bends the path into a curve.
    engine::TransformTweens::DOLocalPath(
        t, {{start.x + UNITS_PER_WORLD_UNIT, start.y + UNITS_PER_WORLD_UNIT, 0.0f}, {end.x, end.y, 0.0f}},
        distance / TRAIL_SPEED, engine::PathType::CatmullRom, 10)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([self, trailRef, delivery] {
            if (PopupTreasure* popup = self.Get()) popup->Deliver(delivery);
            if (engine::GameObject* done = trailRef.Get()) engine::Destroy(done);
        });
}

// Grants a delivery at most once, whether the trail or OnDisable gets here first. The slot is
// emptied, not erased, so the indices held by other trails still fit.
void PopupTreasure::Deliver(int delivery) {
    if (delivery < 0 || delivery >= static_cast<int>(m_deliveries.size())) return;
    std::optional<Delivery>& pending = m_deliveries[static_cast<size_t>(delivery)];
    if (!pending) return;
    // Copied out and cleared before the chest opens, so a call made during the grant finds the
    // slot empty.
    const Delivery due = *pending;
    pending.reset();
    OpenChest(due.chest, due.gift);
}

// The grant does not depend on the chest's view: without an item the player still gets the gift.
// The index was range-checked in ItemOnclick.
void PopupTreasure::OpenChest(int chest, Reward gift) {
    engine::GameObject* object = m_objectItems[static_cast<size_t>(chest)].Get();
    auto* item = object ? object->GetComponent<PopupTreasureItem>() : nullptr;
    switch (gift) {
        case Reward::Weapon: {
            const GameConfigObject* games = ConfigLoader::Games();
            if (item) MetaUi::SetIcon(item->Open(0), games ? games->GetWeaponAvatar(m_weapon) : "");
            WeaponPrize::GrantOnce(m_weapon);
            // OnDisable delivers through here too, and an inactive popup has no show to run.
            if (gameObject().activeInHierarchy()) StartCoroutine(HitBestPrize());
            break;
        }
        case Reward::Heart: {
            const int amount = Draw(HEART_REWARDS);
            MainController::UpdateHeart(amount);
            // Gift sprite 0 is for a single heart, 1 for several; coins use 2.
            if (item) item->Open(Entry(m_spriteGifts, amount == 1 ? 0 : 1), amount);
            break;
        }
        case Reward::Coin: {
            const int amount = Draw(COIN_REWARDS);
            MainController::UpdateCoin(amount);
            if (item) item->Open(Entry(m_spriteGifts, 2), amount);
            break;
        }
        case Reward::Skin:
            break;
    }
}

engine::Routine PopupTreasure::HitBestPrize() {
    co_await engine::WaitSeconds(CHEER_DELAY);
    engine::GameObject* cheer = m_effectHitSkin.Get();
    engine::SkeletonGraphic* drawing = m_weaponSpine.Get();
    if (!cheer) co_return;
    if (drawing) {
        const engine::Vector3 at = drawing->transform().localPosition();
        // One world unit above the weapon, in local coordinates, so the effect and the drawing
        // need parents with matching spaces.
        cheer->transform().SetLocalPosition({at.x, at.y + UNITS_PER_WORLD_UNIT, at.z});
    }
    cheer->SetActive(true);
    SoundManager::PlaySound(SOUND_CHEER);
}

// ---- The prize weapon's show -----------------------------------------------------------------

engine::Routine PopupTreasure::ICreateBullet(int weapon) {
    const GameConfigObject* games = ConfigLoader::Games();
    const std::optional<WeaponInfo> info = games ? games->GetWeapon(weapon) : std::nullopt;
    // A fire speed of 0 would make the interval below a division by zero.
    if (!info || info->fireSpeed <= 0.0f) co_return;
    co_await engine::WaitSeconds(FIRE_DELAY);
    while (!m_stopFiring) {
        FireVolley(*info);
        // The show fires at half the weapon's rate: a fireSpeed of 4 gives 1 / (4 * 0.5), a volley
        // each 0.5 s.
        co_await engine::WaitSeconds(1.0f / (info->fireSpeed * 0.5f));
    }
}

void PopupTreasure::FireVolley(const WeaponInfo& weapon) {
    engine::GameObject* templ = m_bullet.Get();
    engine::Transform* muzzle = m_gunHead.Get();
    engine::Transform* board = templ ? templ->transform().parent() : nullptr;
    if (!board || !muzzle || weapon.rays <= 0) return;
    const engine::Vector3 from = board->InverseTransformPoint(muzzle->position());
    const int n = weapon.rays;
    // Range and speed set only the flight's duration, for example 10 / 5 = 2 s; the distance is
    // the fixed reach below.
    const float flight = weapon.moveSpeed > 0.0f ? weapon.range / weapon.moveSpeed : 0.0f;
    for (int k = 0; k < n; ++k) {
        // Spreads the rays evenly about 0, from the highest angle down: three rays over 30 degrees
        // go out at 15, 0 and -15. A single ray flies straight, which also avoids dividing by n -
        // 1 = 0.
        const float angle =
            n > 1 ? weapon.angle / static_cast<float>(n - 1) * static_cast<float>(n - 1 - k) - weapon.angle / 2.0f
                  : 0.0f;
        engine::GameObject* bullet = engine::Instantiate(*templ, board, false);
        if (!bullet) return;
        engine::Transform& t = bullet->transform();
        bullet->SetActive(true);
        t.SetLocalRotationZ(angle);
        t.SetLocalPosition(from);
        const float size = weapon.bulletSize * 0.5f;
        t.SetLocalScale({size, size, 1.0f});
        const float radians = angle * engine::Mathf::DEG_2_RAD;
        const float reach = BULLET_FLIGHT * UNITS_PER_WORLD_UNIT;
        const engine::Vector3 to{from.x + reach * std::cos(radians), from.y + reach * std::sin(radians), from.z};
        // Each bullet destroys itself at the end of its flight; the Ref covers one that is already
        // gone by then.
        engine::Ref<engine::GameObject> ref(*bullet);
        engine::TransformTweens::DOLocalMove(t, to, flight).SetEase(engine::Ease::Linear).OnComplete([ref] {
            if (engine::GameObject* gone = ref.Get()) engine::Destroy(gone);
        });
    }
}

}  // namespace game
