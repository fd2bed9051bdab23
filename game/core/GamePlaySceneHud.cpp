// The level's HUD: health, points, coins, keys, hearts, shards, the avatar, notices, the boss bar,
// the spin button and the challenge boosters' badge (the class is in GamePlayScene.h).
#include <algorithm>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/GamePlayScene.h"
#include "game/core/InGamePlayerBar.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameExtension.h"
#include "game/frame/GameUtils.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"

namespace game {

// ---- HUD: level, health, points, coins -------------------------------------------------------

namespace {

// Finds a child by a path from `parent`; a path may go down several levels, as
// "heart-value/lb-heart-value" does. A null parent gives null, so a HUD field's Get() can be
// passed straight in without a test of its own.
engine::Transform* ChildOf(const engine::Component* parent, const char* path) {
    return parent ? parent->transform().Find(path) : nullptr;
}

// Null when the parent, the child or the component is missing. The handlers rely on this to leave
// out a HUD element that the template does not have and still update the others.
template <class T>
T* ComponentAt(const engine::Component* parent, const char* path) {
    engine::Transform* child = ChildOf(parent, path);
    return child ? child->GetComponent<T>() : nullptr;
}

// Does not end a fade already running on the group: callers kill the group's tweens first, or
// chain a second fade behind the first with a delay, as OnReady does. The tweener is returned for
// that purpose.
engine::Tweener<float>& FadeGroup(engine::CanvasGroup& group, float alpha, float duration) {
    return engine::Tweens::ToProperty(group, &engine::CanvasGroup::alpha, &engine::CanvasGroup::SetAlpha, alpha,
                                      duration);
}

/// The local position `transform` has when its world position is `world` (z kept).
engine::Vector3 LocalAt(engine::Transform& transform, engine::Vector3 world) {
    // The conversion is done by moving the transform there, reading its local position and putting
    // it back, so parent offsets and scales are taken into account. The result is in the space of
    // this transform's parent: measure with the object that will fly, not with its target.
    const engine::Vector3 before = transform.position();
    transform.SetPosition({world.x, world.y, before.z});
    const engine::Vector3 local = transform.localPosition();
    transform.SetPosition(before);
    return local;
}

// Sets the fill at once, without ending a fill tween that is running on the image; TweenFill is
// the one that replaces a running tween.
void SetFill(engine::Image* image, float amount) {
    if (image) image->SetFillAmount(amount);
}

/// Kills the fill tween of `image` and tweens its fill to `amount` after `delay`.
void TweenFill(engine::Image* image, float amount, float duration, float delay = 0.0f) {
    // The old tween must go first, or two would write the same fill in one frame. A call during
    // the delay therefore also starts the delay again.
    if (!image) return;
    engine::Tweens::Kill(*image);
    GameExtension::DOFillAmount(*image, amount, duration).SetDelay(delay);
}

}  // namespace

// Puts the HUD in its state for the start of a level. m_maxPoint has to be stored before
// UpdatePointProgres runs, because both the text and the fill are worked out from it.
void GamePlayScene::InitUI(int maxPoint) {
    m_maxPoint = maxPoint;
    if (engine::Transform* key = m_keyTarget.Get()) key->gameObject().SetActive(false);
    if (engine::SkeletonGraphic* effect = m_effectKey.Get()) effect->gameObject().SetActive(false);
    GameExtension::SetActive(m_buttonPause, PauseButtonAllowed());
    ShowAvatar(MainModel::currentSkin());
    // Passing the maximum as what remains means nothing is collected yet: with 20 points the
    // counter reads "0/20" and its fill goes to 0.
    UpdatePointProgres(maxPoint);
    // A new level: whatever menu command ended the previous one, a death may offer a revive again.
    MainModel::canRivive = false;
}

// Takes the points still to collect, not those collected. With m_maxPoint 20 and 15 remaining the
// text reads "5/20" and the fill runs to 0.25 over POINT_FILL_TIME.
void GamePlayScene::UpdatePointProgres(int remainPoint) {
    const engine::RectTransform* point = m_point.Get();
    if (!point) return;
    // The text never shows a negative count: if more remains than the stored maximum, it reads 0.
    const int collected = std::max(m_maxPoint - remainPoint, 0);
    if (engine::Text* text = ComponentAt<engine::Text>(point, POINT_TEXT_CHILD)) {
        text->SetText(std::to_string(collected) + "/" + std::to_string(m_maxPoint));
    }
    // A level without points to collect has nothing left to collect: its counter reads full.
    const float fill = m_maxPoint > 0 ? static_cast<float>(m_maxPoint - remainPoint) / m_maxPoint : 1.0f;
    TweenFill(ComponentAt<engine::Image>(point, POINT_FILL_CHILD), fill, POINT_FILL_TIME);
}

// Reports are dropped while the counter is inactive, as it is once ShowBossBar has hidden it.
void GamePlayScene::OnUpdatePoint(int remainPoint, std::optional<engine::Vector3> startPos, int direction) {
    const engine::RectTransform* point = m_point.Get();
    if (!point || !point->gameObject().activeInHierarchy()) return;
    // With a pick-up position and an anchor the counter is left alone for now: FlyPoint updates it
    // when the flying point lands.
    if (startPos && pointTarget.Get()) {
        FlyPoint(*startPos, direction, remainPoint);
        return;
    }
    UpdatePointProgres(remainPoint);
}

// Flies a copy of the anchor from the pick-up position to the anchor. A new copy is made per point
// and destroyed at its end, so several points can be in the air together, unlike the treasure key,
// which has one flyer. pointTarget must be set; OnUpdatePoint checks it.
void GamePlayScene::FlyPoint(engine::Vector3 startPos, int direction, int remainPoint) {
    engine::Transform* target = pointTarget.Get();
    engine::GameObject* copy = engine::Instantiate(target->gameObject(), target->parent(), false);
    if (!copy) return;
    engine::Transform& flyer = copy->transform();
    // The copy has the same parent as the anchor, so this start and the anchor's own local
    // position are in one space and can share a path.
    const engine::Vector3 from = LocalAt(flyer, startPos);
    const engine::Vector3 to = target->localPosition();
    flyer.SetLocalPosition(from);
    copy->SetActive(true);
    // The middle point lifts the curve by 100 and pushes it sideways by `direction`: from (50,
    // 20), direction 1 bends through (150, 120) and direction -1 through (-50, 120).
    const engine::Vector3 bend{from.x + direction * 100.0f, from.y + 100.0f, from.z};
    engine::Ref<GamePlayScene> self(*this);
    engine::Ref<engine::GameObject> copyRef(*copy);
    auto& sequence = engine::Tweens::NewSequence();
    sequence
        .Append(engine::TransformTweens::DOLocalPath(flyer, {from, bend, to}, FLY_TIME, engine::PathType::CatmullRom)
                    .SetEase(engine::Ease::InCubic))
        .AppendCallback([self, remainPoint] {
            // The landing shows the remaining count captured at pick-up. The scene is reached
            // through a Ref, since it may be gone by the time the flight ends.
            if (GamePlayScene* scene = self.Get()) scene->UpdatePointProgres(remainPoint);
        })
        .Append(engine::TransformTweens::DOScale(flyer, 1.5f, FLY_VANISH_TIME));
    // Joined to the scale step just appended, so the copy grows and fades at the same time.
    // Without an image it just grows and is then destroyed.
    if (engine::Image* image = copy->GetComponent<engine::Image>()) {
        sequence.Join(GameExtension::DOFade(*image, 0.0f, FLY_VANISH_TIME));
    }
    sequence.SetTarget(flyer).OnComplete([copyRef] {
        if (engine::GameObject* done = copyRef.Get()) engine::Destroy(done);
    });
}

void GamePlayScene::OnUpdateHealth(float percent, bool isPlus) {
    // Healing does not shake the bar, and a derived scene can turn the shake off for hits through
    // ShakesPlayerBar.
    if (!isPlus && ShakesPlayerBar()) {
        if (InGamePlayerBar* bar = m_playerBar.Get()) bar->Shake();
    }
    SetFill(m_progress.Get(), percent);
    TweenFill(m_progressWhite.Get(), percent, HEALTH_TRAIL_TIME, HEALTH_TRAIL_DELAY);
}

// Counts from the amount on show, not from the last amount reported: if a count from 100 to 200 is
// interrupted at 150 by a report of 250, the next one runs from 150 to 250. This works because
// each step of the tween writes m_currentCoins.
void GamePlayScene::OnUpdateCoinAnim(int coin) {
    if (engine::Tween* running = m_coinTween.Get()) running->Kill();
    engine::Text* text = m_textCoin.Get();
    // No distance to count, so the text is written directly. This also fills in the board when the
    // amount shown has not changed.
    if (coin == m_currentCoins) {
        if (text) text->SetText(GameUtils::CoinToString(coin));
        return;
    }
    engine::Ref<GamePlayScene> self(*this);
    engine::Ref<engine::Text> textRef = m_textCoin;
    auto& count = engine::Tweens::VirtualInt(m_currentCoins, coin, COIN_COUNT_TIME, [self, textRef](int value) {
        GamePlayScene* scene = self.Get();
        if (!scene) return;
        scene->m_currentCoins = value;
        if (engine::Text* shown = textRef.Get()) shown->SetText(GameUtils::CoinToString(value));
    });
    count.SetUpdate(true).SetTarget(*this);
    // Kept apart from the tween's target so that the next report can end this count alone. Killing
    // by target would also cancel the delayed call that OnReady sets on the scene.
    m_coinTween = count;
}

// ---- HUD: keys -------------------------------------------------------------------------------

void GamePlayScene::OnActiveKey(int count) {
    // Losing a key changes the icon at once and hides it at zero. An equal or higher count goes
    // through the gain effect, and KeyEffectDone then sets the icon.
    if (count < m_keyQuantity) {
        if (engine::Transform* key = m_keyTarget.Get()) key->gameObject().SetActive(count > 0);
    } else {
        // Stored before the effect starts: when there is no effect or no animation, PlayKeyEffect
        // calls KeyEffectDone immediately, and that reads m_keyQuantity.
        m_keyQuantity = count;
        PlayKeyEffect();
    }
    m_keyQuantity = count;
}

// Each way out leads to KeyEffectDone, directly or when the animation completes, so that a missing
// effect or animation still leaves the key icon up to date.
void GamePlayScene::PlayKeyEffect() {
    engine::SkeletonGraphic* effect = m_effectKey.Get();
    if (!effect) {
        KeyEffectDone();
        return;
    }
    effect->gameObject().SetActive(true);
    engine::AnimationState* state = effect->state();
    engine::TrackEntry* entry = state ? state->SetAnimation(0, KEY_EFFECT_ANIMATION, false) : nullptr;
    if (!entry) {
        engine::Log::Warning("GamePlayScene: the key effect has no animation '" + std::string(KEY_EFFECT_ANIMATION) +
                             "'");
        KeyEffectDone();
        return;
    }
    engine::Ref<GamePlayScene> self(*this);
    entry->complete.AddCallback(this, [self](engine::TrackEntry&) {
        if (GamePlayScene* scene = self.Get()) scene->KeyEffectDone();
    });
}

// Reads the count held now, not the one that started the effect: if the last key is used while the
// animation plays, the icon stays hidden.
void GamePlayScene::KeyEffectDone() {
    if (engine::SkeletonGraphic* effect = m_effectKey.Get()) effect->gameObject().SetActive(false);
    if (engine::Transform* key = m_keyTarget.Get()) key->gameObject().SetActive(m_keyQuantity > 0);
}

// Brings the row into view, fills `value` slots and, given a pick-up position, flies a key into
// the last filled one. The row's fade-out is started by the end of a flight; without a flight this
// handler starts none.
void GamePlayScene::OnUpdateTreasureKey(int value, std::optional<engine::Vector3> startPos, int direction) {
    engine::CanvasGroup* row = m_objectTreasureKeys.Get();
    if (!row) return;
    FadeTreasureKeys(1.0f);
    ShowTreasureKeys(value);
    engine::Transform* slots = ChildOf(row, KEY_SLOTS_CHILD);
    // Limits the count to the slots there are: with 3 slots, a value of 2 sends the key to index 1
    // and a value of 5 to index 2.
    const int filled = slots ? std::min(value, slots->childCount()) : 0;
    if (!startPos || filled <= 0) return;
    engine::Image* last = slots->GetChild(filled - 1)->GetComponent<engine::Image>();
    if (last) FlyTreasureKey(*last, *startPos, direction);
}

// Slots below `value` get the filled sprite and the rest the empty one: value 2 fills slots 0 and
// 1. Needs both sprites; with fewer than two the row is left as it was.
void GamePlayScene::ShowTreasureKeys(int value) {
    engine::Transform* slots = ChildOf(m_objectTreasureKeys.Get(), KEY_SLOTS_CHILD);
    if (!slots || m_spriteKeys.size() < 2) return;
    for (int i = 0; i < slots->childCount(); ++i) {
        engine::Image* slot = slots->GetChild(i)->GetComponent<engine::Image>();
        if (!slot) continue;
        slot->SetSprite(i < value ? m_spriteKeys[0] : m_spriteKeys[1]);
        // The slot takes the size of the sprite just given to it, so this has to come after
        // SetSprite.
        slot->SetNativeSize();
    }
}

// Ends the fade under way before starting the new one, so that a fade-out cannot keep pulling
// against a fade-in.
void GamePlayScene::FadeTreasureKeys(float alpha) {
    engine::CanvasGroup* row = m_objectTreasureKeys.Get();
    if (!row) return;
    engine::Tweens::Kill(*row);
    FadeGroup(*row, alpha, FADE_TIME);
}

void GamePlayScene::FlyTreasureKey(engine::Image& slot, engine::Vector3 startPos, int direction) {
    engine::Transform* flyer = ChildOf(m_objectTreasureKeys.Get(), KEY_FLYER_CHILD);
    if (!flyer) {
        engine::Log::Error("GamePlayScene: the treasure key row has no '" + std::string(KEY_FLYER_CHILD) + "'");
        return;
    }
    // A key still flying lands first, so that its slot is filled and the flyer starts clean.
    engine::Tweens::Kill(*flyer, true);
    // ShowTreasureKeys has already filled this slot; it is emptied again until the key arrives.
    // This comes after the earlier flight has been ended, because that landing may fill the very
    // same slot.
    slot.SetSprite(m_spriteKeys[1]);
    const engine::Vector3 p0 = LocalAt(*flyer, startPos);
    // The slot sits under a different parent from the flyer, so its world position is converted
    // through the flyer instead of taking its local position.
    const engine::Vector3 p2 = LocalAt(*flyer, slot.transform().position());
    const engine::Vector3 p1{p0.x + direction * 100.0f, p0.y + 100.0f, p0.z};
    flyer->SetLocalPosition(p0);
    flyer->SetLocalScale({0.0f, 0.0f, 0.0f});
    flyer->gameObject().SetActive(true);
    engine::Image* image = flyer->GetComponent<engine::Image>();
    if (image) GameExtension::SetImageAlpha(*image, 1.0f);

    engine::Ref<GamePlayScene> self(*this);
    engine::Ref<engine::Image> slotRef(slot);
    engine::Ref<engine::Transform> flyerRef(*flyer);
    auto& sequence = engine::Tweens::NewSequence();
    // The key appears in 0.1 s, flies for 0.8 s and vanishes in 0.5 s. The slot is filled between
    // the last two steps, 0.9 s after the start, while the flyer is still growing and fading over
    // it.
    sequence.Append(engine::TransformTweens::DOScale(*flyer, 1.0f, FLY_APPEAR_TIME))
        .Append(engine::TransformTweens::DOLocalPath(*flyer, {p0, p1, p2}, FLY_TIME, engine::PathType::CatmullRom, 10)
                    .SetEase(engine::Ease::InCubic))
        .AppendCallback([self, slotRef] {
            GamePlayScene* scene = self.Get();
            if (engine::Image* landed = slotRef.Get(); landed && scene) landed->SetSprite(scene->m_spriteKeys[0]);
        })
        .Append(engine::TransformTweens::DOScale(*flyer, engine::Vector3{2.0f, 2.0f, 1.0f}, FLY_VANISH_TIME));
    if (image) sequence.Join(GameExtension::DOFade(*image, 0.0f, FLY_VANISH_TIME));
    // The flyer belongs to the row and is used again, so it is hidden, not destroyed. It is left
    // at alpha 0 and double scale, which is why a flight resets both at its start.
    sequence.SetTarget(*flyer).OnComplete([self, flyerRef] {
        if (engine::Transform* landed = flyerRef.Get()) landed->gameObject().SetActive(false);
        if (GamePlayScene* scene = self.Get()) scene->FadeTreasureKeys(0.0f);
    });
}

void GamePlayScene::OnReady() {
    // Goals announce themselves at their first frame, long before the opening ends; a level
    // with none would otherwise never hand the player the controls.
    StartPlayWithoutGoal();
    engine::CanvasGroup* row = m_objectTreasureKeys.Get();
    if (!row) return;
    row->SetAlpha(0.0f);
    engine::Ref<GamePlayScene> self(*this);
    // The call is targeted at the scene, not at the row: killing the row's tweens does not cancel
    // it, killing the scene's does.
    engine::Tweens::DelayedCall(TREASURE_SHOW_DELAY, [self] {
        GamePlayScene* scene = self.Get();
        engine::CanvasGroup* shown = scene ? scene->m_objectTreasureKeys.Get() : nullptr;
        if (!shown) return;
        engine::Tweens::Kill(*shown);
        FadeGroup(*shown, 1.0f, FADE_TIME);
        // Both fades are started together, the second delayed by 0.5 + 1.0 = 1.5 s so that it
        // begins after the fade-in and the hold. The row is gone again 2 s after this callback
        // starts, 4.5 s after OnReady.
        FadeGroup(*shown, 0.0f, FADE_TIME).SetDelay(FADE_TIME + TREASURE_SHOW_HOLD);
    }).SetTarget(*this);
}

// ---- HUD: hearts, shards, avatar, notices ----------------------------------------------------

void GamePlayScene::OnUpdateHeart(int value, std::optional<engine::Vector3> itemPos) {
    engine::Text* text = ComponentAt<engine::Text>(m_playerBar.Get(), HEART_TEXT_CHILD);
    engine::Transform* item = PlayerBarChild(HEART_CHILD);
    // When nothing can fly, the count is written at once; otherwise the text keeps the old count
    // until the flight has ended.
    if (!itemPos || !item || !text) {
        if (text) text->SetText(std::to_string(value));
        return;
    }
    // The revival heart uses the same picture: whatever flight is under way ends first.
    engine::Tweens::Kill(*item, true);
    // The goal is the parent of the text, converted into the flying heart's own space, because the
    // two hang under different parents.
    const engine::Vector3 target = LocalAt(*item, text->transform().parent()->position());
    item->SetPosition({itemPos->x, itemPos->y, item->position().z});
    item->SetLocalScale({0.0f, 0.0f, 0.0f});
    // Has to come after the kill above: completing an earlier heart flight writes its count and
    // hides this same picture.
    item->gameObject().SetActive(true);
    engine::Image* image = item->GetComponent<engine::Image>();
    if (image) GameExtension::SetImageAlpha(*image, 1.0f);

    engine::Ref<engine::Text> textRef(*text);
    engine::Ref<engine::Transform> itemRef(*item);
    auto& sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::TransformTweens::DOScale(*item, 1.0f, FLY_APPEAR_TIME))
        .Append(engine::TransformTweens::DOLocalMove(*item, target, FLY_TIME).SetEase(engine::Ease::InCubic))
        .Append(engine::TransformTweens::DOScale(*item, engine::Vector3{0.0f, 0.0f, 1.0f}, FLY_VANISH_TIME));
    if (image) sequence.Join(GameExtension::DOFade(*image, 0.0f, FLY_VANISH_TIME));
    // The new count appears after the heart has shrunk away, 0.1 + 0.8 + 0.5 = 1.4 s from the
    // start, and not at the moment it arrives.
    sequence.SetUpdate(true).SetTarget(*item).OnComplete([textRef, itemRef, value] {
        if (engine::Text* shown = textRef.Get()) shown->SetText(std::to_string(value));
        if (engine::Transform* landed = itemRef.Get()) landed->gameObject().SetActive(false);
    });
}

// The shard has no counter here, so without a pick-up position there is nothing to do.
void GamePlayScene::OnUpdateShard(std::optional<engine::Vector3> itemPos) {
    if (!itemPos) return;
    engine::Transform* icon = PlayerBarChild(SHARD_CHILD);
    engine::Transform* avatar = PlayerBarChild(AVATAR_CHILD);
    if (!icon || !avatar) return;
    engine::GameObject* copy = m_shardFlyer.Get();
    // The icon itself stays in its place and a copy flies. The copy is made on first use and kept
    // in m_shardFlyer; if it has been destroyed since, the Ref is empty and a new one is made.
    if (!copy) {
        copy = engine::Instantiate(icon->gameObject(), icon->parent(), false);
        if (!copy) return;
        m_shardFlyer = *copy;
    }
    engine::Transform& flyer = copy->transform();
    // Completing the earlier flight hides the copy, so this must stand before the activation
    // below.
    engine::Tweens::Kill(flyer, true);
    const engine::Vector3 target = LocalAt(flyer, avatar->position());
    flyer.SetPosition({itemPos->x, itemPos->y, flyer.position().z});
    flyer.SetLocalScale({0.0f, 0.0f, 0.0f});
    copy->SetActive(true);
    engine::Image* image = copy->GetComponent<engine::Image>();
    // The previous flight faded the image to 0; without this reset a reused copy would fly unseen.
    if (image) GameExtension::SetImageAlpha(*image, 1.0f);

    engine::Ref<engine::GameObject> copyRef(*copy);
    auto& sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::TransformTweens::DOScale(flyer, 1.0f, FLY_APPEAR_TIME))
        .Append(engine::TransformTweens::DOLocalMove(flyer, target, FLY_TIME).SetEase(engine::Ease::InCubic))
        .Append(engine::TransformTweens::DOScale(flyer, engine::Vector3{0.0f, 0.0f, 1.0f}, FLY_VANISH_TIME));
    if (image) sequence.Join(GameExtension::DOFade(*image, 0.0f, FLY_VANISH_TIME));
    sequence.SetUpdate(true).SetTarget(flyer).OnComplete([copyRef] {
        if (engine::GameObject* done = copyRef.Get()) done->SetActive(false);
    });
}

void GamePlayScene::OnChangeSkin(int, int skin) { ShowAvatar(skin); }

void GamePlayScene::OnChangeCharacter(int skin, int) { ShowAvatar(skin); }

void GamePlayScene::ShowAvatar(int skin) {
    engine::Image* avatar = ComponentAt<engine::Image>(m_playerBar.Get(), AVATAR_CHILD);
    ConfigLoader* config = ConfigLoader::instance.Get();
    if (!avatar || !config) return;
    const std::string sprite = config->games.GetPlayerAvatar(skin);
    // A skin for which the configuration gives no avatar keeps the picture already shown.
    if (!sprite.empty()) avatar->SetSprite(sprite);
}

void GamePlayScene::OnNotice(const std::string& message) {
    engine::GameObject* notice = m_noVideoAds.Get();
    if (!notice) return;
    if (engine::Text* text = ComponentAt<engine::Text>(&notice->transform(), NOTICE_TEXT_CHILD)) text->SetText(message);
    engine::Transform& panel = notice->transform();
    engine::Tweens::Kill(panel);
    // Returns to the stored resting position, since a notice that interrupts another finds the
    // panel part of the way down. The slides are also measured from the stored position, so
    // repeated notices do not shift it.
    panel.SetLocalPosition(m_startPosNoVideo);
    notice->SetActive(true);
    engine::Ref<engine::GameObject> noticeRef(*notice);
    // Down by NOTICE_SLIDE, a hold, and back: from a resting y of 300 the panel goes to -100 in
    // 0.5 s, stays 2 s and returns in 0.5 s, then is hidden.
    engine::Tweens::NewSequence()
        .Append(engine::TransformTweens::DOLocalMoveY(panel, m_startPosNoVideo.y - NOTICE_SLIDE, NOTICE_SLIDE_TIME))
        .AppendInterval(NOTICE_HOLD)
        .Append(engine::TransformTweens::DOLocalMoveY(panel, m_startPosNoVideo.y, NOTICE_SLIDE_TIME))
        .SetUpdate(true)
        .SetTarget(panel)
        .OnComplete([noticeRef] {
            if (engine::GameObject* shown = noticeRef.Get()) shown->SetActive(false);
        });
}

// ---- HUD: boss -------------------------------------------------------------------------------

void GamePlayScene::ShowBossBar(engine::Component* avatar) {
    // The boss bar replaces the point counter and the coin board. With the counter inactive,
    // OnUpdatePoint ignores later reports.
    if (engine::RectTransform* point = m_point.Get()) point->gameObject().SetActive(false);
    GameExtension::SetActive(m_boardCoin, false);
    GameExtension::SetActive(m_bossBar, true);
    engine::GameObject* bar = m_bossBar.Get();
    engine::Transform* avatarChild = bar ? bar->transform().Find(AVATAR_CHILD) : nullptr;
    engine::Image* picture = avatarChild ? avatarChild->GetComponent<engine::Image>() : nullptr;
    if (picture && avatar) {
        std::string sprite;
        // The boss may hand over its picture as a UI image or as a world sprite, and the sprite
        // name is taken from whichever it is. Another kind of component, or an empty name, leaves
        // the bar's picture unchanged.
        if (auto* image = dynamic_cast<engine::Image*>(avatar)) sprite = image->sprite();
        if (auto* renderer = dynamic_cast<engine::SpriteRenderer*>(avatar)) sprite = renderer->sprite();
        if (!sprite.empty()) {
            picture->SetSprite(sprite);
            picture->SetNativeSize();
        }
    }
    if (engine::RectTransform* power = m_power.Get()) {
        // The full size must be read before the gauge is emptied: OnProgressBossPower multiplies
        // this stored width to get the width for a given power.
        m_sizeBarPower = power->sizeDelta();
        power->SetSizeDelta({0.0f, m_sizeBarPower.y});
    }
}

// Works like the health bar: the front fill jumps, the white one follows after the delay. The
// border also shakes at each report, whether health went down or not.
void GamePlayScene::OnUpdateBossHp(float remain) {
    engine::GameObject* bar = m_bossBar.Get();
    if (!bar) return;
    SetFill(ComponentAt<engine::Image>(&bar->transform(), BOSS_FILL_CHILD), remain);
    TweenFill(ComponentAt<engine::Image>(&bar->transform(), BOSS_TRAIL_CHILD), remain, HEALTH_TRAIL_TIME,
              HEALTH_TRAIL_DELAY);
    engine::Sequence* shake = m_bossSequence.Get();
    // The shake is built at the first report and kept for the later ones. If the sequence no
    // longer exists, the Ref is empty and it is built again.
    if (!shake) {
        auto* border = ComponentAt<engine::RectTransform>(&bar->transform(), BOSS_BORDER_CHILD);
        if (!border) return;
        shake = &GameUtils::UIShake(*border, 0.3f, 10.0f, 50, engine::Vector3{0.1f, 0.1f, 0.0f});
        m_bossSequence = *shake;
    }
    // Restarting from the beginning puts the border back before it shakes again: hits never drift.
    shake->Restart();
}

void GamePlayScene::OnProgressBossPower(float remain) {
    if (engine::Tween* running = m_powerTween.Get()) running->Kill();
    // An exact comparison: the effect shows at 1.0 and at no value just below it, such as 0.99.
    GameExtension::SetActive(m_effectPower, remain == 1.0f);
    engine::RectTransform* power = m_power.Get();
    if (!power) return;
    // The gauge is drawn by its width, the height stays: with a stored width of 200, a value of
    // 0.25 gives 50. ShowBossBar stores that width, so it has to run before this.
    const engine::Vector2 size{m_sizeBarPower.x * remain, m_sizeBarPower.y};
    auto& tween = engine::Tweens::ToProperty(*power, &engine::RectTransform::sizeDelta,
                                             &engine::RectTransform::SetSizeDelta, size, POWER_TIME);
    tween.SetEase(engine::Ease::Linear);
    m_powerTween = tween;
}

void GamePlayScene::OnHideBoss() { GameExtension::SetActive(m_bossBar, false); }

void GamePlayScene::OnActiveWarningBoss(bool active) {
    engine::GameObject* warning = m_warningBoss.Get();
    if (!warning) return;
    warning->SetActive(active);
    if (!active) return;
    auto* skeleton = warning->GetComponent<engine::SkeletonGraphic>();
    engine::AnimationState* state = skeleton ? skeleton->state() : nullptr;
    engine::TrackEntry* entry = state ? state->SetAnimation(0, WARNING_ANIMATION, false) : nullptr;
    // The end of the animation is what hides the warning. With no animation that end would never
    // come, so the warning is taken down at once.
    if (!entry) {
        engine::Log::Warning("GamePlayScene: the boss warning has no animation '" + std::string(WARNING_ANIMATION) +
                             "'");
        warning->SetActive(false);
        return;
    }
    engine::Ref<engine::GameObject> warningRef(*warning);
    entry->complete.AddCallback(this, [warningRef](engine::TrackEntry&) {
        if (engine::GameObject* shown = warningRef.Get()) shown->SetActive(false);
    });
}

// ---- HUD: spin button, skip button, challenge boosters ---------------------------------------

void GamePlayScene::OnSpinUI(std::optional<engine::Vector3> itemPos) {
    // Having no spins left takes the button away, whatever position was reported.
    if (MainModel::spinQuantityIngame <= 0) {
        HideSpinButton();
        return;
    }
    // Opening the panel automatically does not replace the button: the code goes on and shows it
    // as well.
    if (RemoteConfig::showSpinInGameAuto) ShowPannelSpinOnclick();
    // A button already out neither slides in again nor receives another flying item.
    if (m_showSpinUI) return;
    ShowSpinButton();
    if (itemPos) FlySpinItem(*itemPos);
}

void GamePlayScene::ShowSpinButton() {
    engine::RectTransform* button = m_rectButtonSpin.Get();
    if (!button) return;
    // Set once a button is known to exist. OnSpinUI uses it to avoid a second slide and
    // HideSpinButton to know that there is something to hide.
    m_showSpinUI = true;
    button->SetAnchoredPosition(SPIN_BUTTON_START);
    engine::Tweens::Kill(*button);
    // The slide runs on the RectTransform and the shrink of HideSpinButton on the transform, so
    // both targets are killed. The scale is then restored, as a shrink may have left it at 0.
    engine::Tweens::Kill(button->transform());
    button->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Moves x alone, from 350 to -335. The setter reads the current y each time, so the height
    // given by SPIN_BUTTON_START is kept.
    engine::Tweens::ToProperty(
        *button, [](engine::RectTransform& rect) { return rect.anchoredPosition().x; },
        [](engine::RectTransform& rect, float x) {
            rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
        },
        SPIN_BUTTON_X, SPIN_BUTTON_SLIDE_TIME);
}

void GamePlayScene::FlySpinItem(engine::Vector3 itemPos) {
    engine::RectTransform* button = m_rectButtonSpin.Get();
    engine::Transform* item = ChildOf(button, SPIN_ITEM_CHILD);
    // The item leaves the button while it appears, so that the button's slide does not carry
    // it; it waits beside the button, on the HUD's canvas, to stay drawn.
    engine::Transform* beside = button ? button->transform().parent() : nullptr;
    if (!item && beside) item = beside->Find(SPIN_ITEM_CHILD);  // an unfinished flight
    if (!item || !beside) return;
    // Completing an unfinished flight puts the item back under the button, hidden and at scale 0.
    // It must therefore come before the item is moved out, placed and shown.
    engine::Tweens::Kill(*item, true);
    item->SetParent(beside, false);
    item->SetPosition({itemPos.x, itemPos.y, item->position().z});
    item->SetLocalScale({0.0f, 0.0f, 0.0f});
    item->gameObject().SetActive(true);
    engine::Ref<engine::Transform> itemRef(*item);
    engine::Ref<engine::RectTransform> buttonRef(*button);
    auto& sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::TransformTweens::DOScale(*item, 1.0f, SPIN_ITEM_APPEAR_TIME))
        .AppendCallback([itemRef, buttonRef] {
            engine::Transform* flying = itemRef.Get();
            engine::RectTransform* home = buttonRef.Get();
            // Back under the button with its place on screen kept, so that the last leg starts
            // where the item appeared. Its goal is the button's local origin, which travels with
            // the slide: 0.2 s + 0.8 s of flight ends with the 1 s slide.
            if (flying && home) flying->SetParent(&home->transform(), true);
        })
        .Append(engine::TransformTweens::DOLocalMove(*item, engine::Vector3{}, FLY_TIME).SetEase(engine::Ease::InCubic))
        .SetUpdate(true)
        .SetTarget(*item)
        .OnComplete([itemRef, buttonRef] {
            engine::Transform* landed = itemRef.Get();
            if (!landed) return;
            // Back home even when the flight was cut short.
            if (engine::RectTransform* home = buttonRef.Get(); home && landed->parent() != &home->transform()) {
                landed->SetParent(&home->transform(), false);
                landed->SetLocalPosition({});
            }
            landed->gameObject().SetActive(false);
            landed->SetLocalScale({0.0f, 0.0f, 0.0f});
        });
}

// Does nothing unless the button is out. The button is shrunk to 0 and not deactivated, so
// ShowSpinButton has to give it its scale back.
void GamePlayScene::HideSpinButton() {
    engine::RectTransform* button = m_rectButtonSpin.Get();
    if (!m_showSpinUI || !button) return;
    m_showSpinUI = false;
    engine::Tweens::Kill(*button);
    engine::Tweens::Kill(button->transform());
    engine::TransformTweens::DOScale(button->transform(), 0.0f, FLY_VANISH_TIME);
}

// Neither position matters here: the event is taken as the sign that an exit has opened, after
// which the level can no longer be skipped.
void GamePlayScene::OnDoorWin(engine::Vector2, engine::Vector2) {
    engine::Button* skip = m_buttonSkip.Get();
    if (!skip) return;
    skip->SetInteractable(false);
    if (auto* image = skip->GetComponent<engine::Image>()) image->SetMaterial(m_grayScale);
}

void GamePlayScene::OnBoostHeal(bool active, float percent) {
    if (!active) return;
    // `percent` is a share of the maximum health and the fraction is cut off: 10 percent of 125
    // gives 12, and 1 percent of 50 gives 0, which the test below drops.
    const int heal = static_cast<int>(percent / 100.0f * MainModel::maxHealth);
    // A heal that truncates to nothing is no change of health (and must not read as a hit).
    if (heal <= 0) return;
    GameController::UpdateHealth(heal, "", "");
}

void GamePlayScene::OnBoostHealOnKill(bool active) {
    engine::GameObject* badge = m_boostHealOnKill.Get();
    if (!badge) return;
    // Switching the boost off hides the badge and ends there. Switching it on pops the badge for
    // 0.25 s up and 0.25 s down; afterwards it is still active, at scale 0.
    badge->SetActive(active);
    if (!active) return;
    engine::Transform& pop = badge->transform();
    engine::Tweens::Kill(pop, true);
    // The shrink is started when the pop has grown: started together, it would set the scale
    // to 1 at once and the pop would never be seen growing.
    engine::Ref<engine::Transform> popRef(pop);
    GameExtension::ScaleObject(pop, 0.0f, 1.0f, HEAL_ON_KILL_POP_TIME, 0.0f, [popRef] {
        if (engine::Transform* grown = popRef.Get()) {
            GameExtension::ScaleObject(*grown, 1.0f, 0.0f, HEAL_ON_KILL_POP_TIME, 0.0f);
        }
    });
}

// Ends the tweens that work on the scene itself. The power gauge and the boss shake are ended
// through their own Refs because they are not targeted at the scene; the last call also cancels
// the delayed treasure row. Flights are targeted at their own pictures and are not ended here,
// which is why their callbacks look everything up through Refs.
void GamePlayScene::KillHudTweens() {
    if (engine::Tween* coin = m_coinTween.Get()) coin->Kill();
    if (engine::Tween* power = m_powerTween.Get()) power->Kill();
    if (engine::Sequence* shake = m_bossSequence.Get()) shake->Kill();
    engine::Tweens::Kill(*this);
}

}  // namespace game
