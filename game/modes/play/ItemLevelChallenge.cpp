/*
 * Draws one challenge level as a card and handles its claims, play button and unlocking.
 * OnInitialized loads the configuration and must run before Start, because OnDisplay draws nothing
 * without it. Progress is not stored here: each redraw asks MainModel for the highest completed
 * and highest claimed variant, and everything shown derives from these two numbers.
 * PassedLevelOnclick claims coins and redraws the whole card through OnDisplay. A locked card
 * whose map level has been reached runs IUnlock, which records the unlock and restores the normal
 * look.
 */
#include "game/modes/play/ItemLevelChallenge.h"

#include <algorithm>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/modes/challenge/ChallengeController.h"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

// Replaces the first occurrence of each numbered mark, in rising order: "{0}/{1}" with the values
// 2 and 3 becomes "2/3". A mark without a value stays in the text.
std::string Format(std::string text, const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), values[i]);
    }
    return text;
}

// Null when either the child or its component is missing, so the caller needs a single test.
template <class T>
T* ChildComponent(engine::GameObject& object, const char* name) {
    engine::Transform* child = object.transform().Find(name);
    return child ? child->GetComponent<T>() : nullptr;
}

/// Hides the object now and destroys it at the end of the frame (a box may be gone while its own
/// click is still being handled).
void Discard(engine::GameObject& object) {
    object.SetActive(false);
    engine::Destroy(&object);
}

void DiscardChildrenExcept(engine::Transform* parent, const engine::GameObject* keep) {
    if (!parent) return;
    // Runs from last to first, so the indexes still to be visited stay valid even if a child
    // leaves the parent. The kept object is the template that the next redraw copies.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject& child = parent->GetChild(i)->gameObject();
        if (&child != keep) Discard(child);
    }
}

}  // namespace

void ItemLevelChallenge::Fields(engine::FieldVisitor& v) {
    v.Field("m_avatarBoss", m_avatarBoss);
    v.Field("m_buttonPlay", m_buttonPlay);
    v.Field("m_textChallenge", m_textChallenge);
    v.Field("m_textPassed", m_textPassed);
    v.Field("m_textUnlockLevel", m_textUnlockLevel);
    v.Field("m_slider", m_slider);
    v.Field("m_contentProgress", m_contentProgress);
    v.Field("m_contentStars", m_contentStars);
    v.Field("m_objectPassed", m_objectPassed);
    v.Field("m_objectStar", m_objectStar);
    v.Field("m_objectHandTutorial", m_objectHandTutorial);
    v.Field("m_objectLock", m_objectLock);
    v.Field("m_materialGrayScale", m_materialGrayScale);
    v.Field("m_progressPassed", m_progressPassed);
    v.Field("m_completedFinishCoin", m_completedFinishCoin);
    v.Field("m_objectGrayScale", m_objectGrayScale);
    v.Field("m_spriteRewards", m_spriteRewards);
    v.Field("m_spriteStars", m_spriteStars);
    v.Field("m_colors", m_colors);
}

void ItemLevelChallenge::Awake() { Messages("PlayOnclick", &ItemLevelChallenge::PlayOnclick); }

void ItemLevelChallenge::Start() { OnDisplay(); }

void ItemLevelChallenge::OnInitialized(int levelIndex, bool tutorial) {
    level = levelIndex;
    isTutorial = tutorial;
    const ChallengeConfigObject* challenges = ConfigLoader::Challenges();
    // An unknown level leaves m_config empty, which turns OnDisplay, DrawBoxes and ClaimableCoins
    // into no-ops and makes locked() false.
    m_config = challenges ? challenges->GetLeveLChallenge(std::to_string(levelIndex)) : std::nullopt;
    if (!m_config) {
        engine::Log::Error("ItemLevelChallenge: challenge level " + std::to_string(levelIndex) + " is not configured");
        return;
    }
    if (engine::Text* text = m_textUnlockLevel.Get()) {
        text->SetText(Format(FORMAT_UNLOCK, {std::to_string(m_config->levelUnlock)}));
    }
}

// A variant can be claimed when it lies above the highest claimed and not above the highest
// completed one. With completed 2 and claimed 0, variants 1 and 2 qualify. Variant 0 qualifies
// only while claimed is below 0.
bool ItemLevelChallenge::Claimable(ChallengeType variant) const {
    const auto [found, completed] = MainModel::GetStatsChallengeLevel(level);
    const int claimed = MainModel::GetPassedChallengeLevel(level);
    const int v = static_cast<int>(variant);
    return found && v <= completed && v > claimed;
}

// One claim also collects the lower variants still open. With coins 10, 20 and 30 for variants 0
// to 2, completed 2 and claimed 0, claiming variant 2 gives 20 + 30 = 50 and claiming variant 1
// gives 20.
int ItemLevelChallenge::ClaimableCoins(ChallengeType variant) const {
    if (!m_config || !Claimable(variant)) return 0;
    int coins = 0;
    for (const LevelInfo& info : m_config->levelInfo) {
        if (info.challengeType <= variant && Claimable(info.challengeType)) coins += info.coin;
    }
    return coins;
}

// The unlock list holds map levels, so it is searched for levelUnlock and not for the card's own
// index.
bool ItemLevelChallenge::locked() const {
    return m_config && std::find(MainModel::unlockChallengeLevels.begin(), MainModel::unlockChallengeLevels.end(),
                                 m_config->levelUnlock) == MainModel::unlockChallengeLevels.end();
}

void ItemLevelChallenge::OnDisplay() {
    if (!m_config) return;
    const auto [found, completed] = MainModel::GetStatsChallengeLevel(level);
    const int count = static_cast<int>(m_config->levelInfo.size());
    // completed is a zero-based variant, hence the + 1. A completed value of 1 gives reached 2,
    // shown 2 and next 2; a completed value of 2 gives reached 3 and shown 3, while next stays at
    // 2, the last variant. Without stats all three are 0.
    const int reached = found ? completed + 1 : 0;
    const int shown = std::min(reached, 3);
    const int next = std::clamp(reached, 0, 2);

    DrawBoxes();
    if (engine::Image* avatar = m_avatarBoss.Get()) avatar->SetSprite(m_config->avatarBoss);
    if (engine::Image* slider = m_slider.Get()) {
        const float full = count > 0 ? static_cast<float>(shown) / count : 0.0f;
        const bool anyClaimable = std::any_of(m_config->levelInfo.begin(), m_config->levelInfo.end(),
                                              [this](const LevelInfo& info) { return Claimable(info.challengeType); });
        // An earlier fill tween would overwrite the amount set below.
        engine::Tweens::Kill(*slider);
        if (anyClaimable && count > 0) {
            // While a reward waits, the bar starts one step back and grows to its value: with
            // shown 2 of 3 it moves from 1/3 to 2/3.
            slider->SetFillAmount(static_cast<float>(std::clamp(shown - 1, 0, count)) / count);
            GameExtension::DOFillAmount(*slider, full, SLIDER_TIME).SetDelay(SLIDER_DELAY);
        } else {
            slider->SetFillAmount(full);
        }
    }
    if (engine::Text* passed = m_textPassed.Get()) {
        passed->SetText(Format(FORMAT_PASSED, {std::to_string(shown), std::to_string(count)}));
    }
    if (engine::Text* challenge = m_textChallenge.Get()) {
        challenge->SetText(ChallengeTypeName(static_cast<ChallengeType>(next)));
    }
    DrawStars(next, count);
    DrawPlayButton(found, reached);
    if (!isTutorial) OnTutorial(level == 0);
    // Comes last because it greys the stars that DrawStars has just created and hides the play
    // button set up before.
    LockChallenge();
}

void ItemLevelChallenge::DrawBoxes() {
    // Cleared before the early return, so the list does not keep boxes of the previous drawing.
    m_boxes.clear();
    engine::GameObject* templateBox = m_objectPassed.Get();
    engine::Transform* content = m_contentProgress.Get();
    if (!templateBox || !content || !m_config) return;
    DiscardChildrenExcept(content, templateBox);
    const auto [found, completed] = MainModel::GetStatsChallengeLevel(level);
    for (const LevelInfo& info : m_config->levelInfo) {
        engine::GameObject* made = engine::Instantiate(*templateBox, content, false);
        auto* button = made ? made->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        made->SetActive(true);
        const bool claimable = Claimable(info.challengeType);
        const bool earned = found && static_cast<int>(info.challengeType) <= completed;
        button->SetInteractable(claimable);
        // Copied for the click handler: info refers into m_config, which OnInitialized may replace
        // before the click comes.
        const ChallengeType variant = info.challengeType;
        engine::Ref<ItemLevelChallenge> self(this);
        button->onClick().AddListener([self, variant] {
            if (ItemLevelChallenge* card = self.Get()) card->PassedLevelOnclick(variant);
        });
        if (engine::Transform* light = made->transform().Find(BOX_LIGHT_CHILD))
            light->gameObject().SetActive(claimable);
        if (auto* icon = ChildComponent<engine::Image>(*made, BOX_ICON_CHILD)) {
            // Gives three looks. With completed 1 and claimed 0, variant 0 is earned and grey,
            // variant 1 is earned and in colour, and variant 2 is grey with the unearned sprite.
            icon->SetMaterial(claimable ? std::string() : m_materialGrayScale);
            if (m_spriteRewards.size() >= 2) icon->SetSprite(m_spriteRewards[earned ? 1 : 0]);
        }
        if (claimable) {
            engine::TransformTweens::DOScale(made->transform(), BOX_PULSE, BOX_PULSE_TIME)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
        m_boxes.emplace_back(*button);
    }
}

void ItemLevelChallenge::DrawStars(int next, int count) {
    m_stars.clear();
    engine::GameObject* templateStar = m_objectStar.Get();
    engine::Transform* content = m_contentStars.Get();
    if (!templateStar || !content) return;
    DiscardChildrenExcept(content, templateStar);
    // Filled stars mark the variant to play next, not the ones completed: next 1 of 3 fills two
    // stars, and a new card already shows one. max(count, 1) keeps the upper bound from falling
    // below the lower one, which std::clamp does not allow.
    const int full = std::clamp(next + 1, 1, std::max(count, 1));
    for (int i = 1; i <= count; ++i) {
        engine::GameObject* star = engine::Instantiate(*templateStar, content, false);
        if (!star) continue;
        star->SetActive(true);
        if (auto* image = star->GetComponent<engine::Image>(); image && m_spriteStars.size() >= 2) {
            image->SetSprite(m_spriteStars[i <= full ? 1 : 0]);
        }
        m_stars.emplace_back(*star);
    }
}

void ItemLevelChallenge::DrawPlayButton(bool found, int reached) {
    engine::Button* play = m_buttonPlay.Get();
    if (!play) return;
    // Hard won: nothing left to play until the next reset.
    const bool open = !found || reached < 3;
    play->SetInteractable(open);
    if (auto* image = play->GetComponent<engine::Image>())
        image->SetMaterial(open ? std::string() : m_materialGrayScale);
}

void ItemLevelChallenge::OnTutorial(bool active) {
    SetActive(m_objectHandTutorial, active);
    engine::Button* play = m_buttonPlay.Get();
    if (!play) return;
    play->SetInteractable(active);
    if (auto* image = play->GetComponent<engine::Image>()) {
        image->SetMaterial(active ? std::string() : m_materialGrayScale);
    }
}

void ItemLevelChallenge::LockChallenge() {
    if (!locked()) return;
    if (engine::Text* text = m_textUnlockLevel.Get()) {
        text->gameObject().SetActive(true);
        // IUnlock shrinks this text to zero, so its scale is restored before it is shown again.
        text->transform().SetLocalScale(engine::Vector3::one());
    }
    SetActive(m_objectLock, true);
    SetActive(m_progressPassed, false);
    if (engine::Button* play = m_buttonPlay.Get()) play->gameObject().SetActive(false);
    UpdateObjectGrayScale(m_materialGrayScale, true);
    // The card is drawn as locked even when the map level suffices; the coroutine then opens it
    // after a delay.
    if (MainModel::mapLevel >= m_config->levelUnlock) StartCoroutine(IUnlock());
}

engine::Routine ItemLevelChallenge::IUnlock() {
    co_await engine::WaitSeconds(UNLOCK_DELAY);
    // Tested again because OnInitialized may have emptied m_config during the wait.
    if (!m_config) co_return;
    // Recorded before the animation, so the unlock does not depend on the shrink reaching its end.
    MainModel::UnlockLevelChallenge(m_config->levelUnlock);
    engine::Ref<ItemLevelChallenge> self(this);
    // Undoes what LockChallenge did. It runs when the text has shrunk, or at once when there is no
    // text to animate.
    auto done = [self] {
        ItemLevelChallenge* card = self.Get();
        if (!card) return;
        if (engine::Text* text = card->m_textUnlockLevel.Get()) text->gameObject().SetActive(false);
        SetActive(card->m_objectLock, false);
        SetActive(card->m_progressPassed, true);
        if (engine::Button* play = card->m_buttonPlay.Get()) play->gameObject().SetActive(true);
        card->UpdateObjectGrayScale(std::string(), false);
    };
    engine::Text* text = m_textUnlockLevel.Get();
    if (!text) {
        done();
        co_return;
    }
    engine::TransformTweens::DOScale(text->transform(), 0.0f, UNLOCK_SHRINK_TIME).OnComplete(done);
}

void ItemLevelChallenge::UpdateObjectGrayScale(const std::string& material, bool greyed) {
    std::vector<engine::GameObject*> objects;
    for (const engine::Ref<engine::GameObject>& ref : m_objectGrayScale) {
        if (engine::GameObject* object = ref.Get()) objects.push_back(object);
    }
    // The stars are created at run time, so they are added here to the objects set in the
    // template.
    for (const engine::Ref<engine::GameObject>& ref : m_stars) {
        if (engine::GameObject* object = ref.Get()) objects.push_back(object);
    }
    const size_t colour = greyed ? 0 : 1;
    for (engine::GameObject* object : objects) {
        for (engine::Image* image : object->GetComponentsInChildren<engine::Image>(true)) image->SetMaterial(material);
        for (engine::Text* text : object->GetComponentsInChildren<engine::Text>(true)) {
            text->SetMaterial(material);
            if (colour < m_colors.size()) text->SetColor(m_colors[colour]);
        }
    }
}

void ItemLevelChallenge::PlayOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // PlayLevelChallenge takes no argument, so the chosen level is put in the model first.
    MainModel::challengeLevel = level;
    ChallengeController::PlayLevelChallenge();
}

void ItemLevelChallenge::PassedLevelOnclick(ChallengeType variant) {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // Summed before the claim is recorded; afterwards these variants no longer count as claimable
    // and the sum would be 0.
    const int coins = ClaimableCoins(variant);
    if (!Claimable(variant)) return;
    ChallengeController::ClaimRewardChallengeLevels(level, variant);
    MainController::Position finish;
    if (const engine::Transform* target = m_completedFinishCoin.Get()) finish = target->position();
    MainController::BonusCoin(coins, finish);
    // Rebuilds the boxes, including the one whose click is being handled; Discard therefore delays
    // the destruction.
    OnDisplay();
}

}  // namespace game
