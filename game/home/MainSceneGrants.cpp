// The home scene's coins, hearts, weapon pieces and skins flying in, and the counters they land
// on (the class is in MainScene.h).
#include <algorithm>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/GameUtils.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/home/MainScene.h"

namespace game {

namespace {

// Animates coins, hearts, weapon pieces and skins that the player receives, and moves the coin and
// heart counters as the icons land. Level coins first rain into a holder, and the last one to land
// starts their flight to the counter. The other coins, hearts and pieces share FlyIcon, which
// copies an icon, flies it along a path and runs a callback at the end. The totals in MainModel
// must already contain the grant, because the coroutines subtract it to find the value to count up
// from. Coin values meet in OnUpdateCoin, which runs the shown number towards the newest one.
constexpr const char* SOUND_RAIN_COIN = "rain-coin";
constexpr const char* SOUND_COLLECT_COIN = "collect-coin";
constexpr const char* SOUND_BONUS_HEART = "bonus-heart";
constexpr float RAIN_INTERVAL = 0.05f;
constexpr float RAIN_MOVE = 0.1f;
constexpr float FLY_INTERVAL = 0.1f;
// A flight lasts eight times FLY_INTERVAL, so about eight icons can be under way together.
constexpr float FLY_SECONDS = 0.8f;
constexpr float POP_SECONDS = 0.2f;
constexpr float VANISH_SECONDS = 0.5f;
constexpr float BONUS_HIDE_DELAY = 1.0f;

// Fades the object's image and then calls done. Without an image done runs at once, so a caller
// that counts or destroys in it still gets its turn.
void FadeImage(engine::GameObject& object, float alpha, float seconds, engine::Tween::Callback done = nullptr) {
    auto* image = object.GetComponent<engine::Image>();
    if (!image) {
        if (done) done();
        return;
    }
    auto& tween = GameExtension::DOFade(*image, alpha, seconds);
    if (done) tween.OnComplete(std::move(done));
}

}  // namespace

// ---- Level coins -----------------------------------------------------------------------------

engine::Routine MainScene::CreateCompleteCoin(int count) {
    if (count <= 0) co_return;
    engine::RectTransform* holder = m_coinCompleteHolder.Get();
    engine::GameObject* coinTemplate = ChildOf(holder ? &holder->gameObject() : nullptr, "coin");
    if (!coinTemplate) {
        engine::Log::Warning("MainScene: no level coin template under the coin holder");
        co_return;
    }
    // The sound loops, and its object is kept so that RainCoinLanded can destroy it when the last
    // coin is down.
    m_rainSound = SoundManager::PlaySound(SOUND_RAIN_COIN, true);
    m_coins.clear();
    m_rainLanded = 0;
    // Limited before the loop because the callbacks compare against this count: with the uncapped
    // number, a large grant would never reach its last landing.
    count = std::min(count, MAX_RAIN_COINS);
    for (int i = 0; i < count; ++i) {
        // Holder and template are looked up again in each round, as either may have gone during
        // the wait.
        holder = m_coinCompleteHolder.Get();
        coinTemplate = ChildOf(holder ? &holder->gameObject() : nullptr, "coin");
        if (!holder || !coinTemplate) co_return;
        engine::GameObject* coin = engine::Instantiate(*coinTemplate, &holder->transform(), false);
        m_coins.emplace_back(coin);
        coin->SetActive(true);
        if (engine::Transform* start = m_coinCompletePos.Get()) coin->transform().SetPosition(start->position());
        const engine::Vector2 size = holder->sizeDelta();
        // A random spot in the holder's local space, measured from its origin: a width of 200
        // gives x from -100 to 100.
        const engine::Vector3 target{engine::Random::Range(-size.x / 2, size.x / 2),
                                     engine::Random::Range(-size.y / 2, size.y / 2), 0.0f};
        engine::TransformTweens::DOLocalMove(coin->transform(), target, RAIN_MOVE).OnComplete(Guarded([this, count] {
            RainCoinLanded(count);
        }));
        co_await engine::WaitSeconds(RAIN_INTERVAL);
    }
}

// Called once for each landed coin. Only the landing that brings the counter to count goes on, so
// the sound is stopped and the flight started a single time.
void MainScene::RainCoinLanded(int count) {
    if (++m_rainLanded != count) return;
    if (engine::GameObject* sound = m_rainSound.Get()) engine::Destroy(sound);
    m_rainSound = nullptr;
    StartCoroutine(CoinMoveFinish(count * GameConstant::COIN_RATIO));
}

engine::Routine MainScene::CoinMoveFinish(int coin) {
    // The total before the grant: with 600 coins now and 100 granted, counting starts from 500.
    const int last = MainModel::totalCoin - coin;
    // A copy, because another rain would clear m_coins while this coroutine waits between coins.
    const std::vector<engine::Ref<engine::GameObject>> coins = m_coins;
    if (coins.empty()) co_return;
    // RainCoinLanded passes a multiple of the coin count, so with all coins in the list the
    // division leaves no remainder.
    const int ratio = coin / static_cast<int>(coins.size());
    for (size_t k = 0; k < coins.size(); ++k) {
        engine::GameObject* icon = coins[k].Get();
        engine::Transform* finish = m_coinCompleteFinishPos.Get();
        if (icon && finish) {
            const engine::Vector3 from = icon->transform().position();
            const std::vector<engine::Vector3> path{from, from + engine::Vector3{-1, 1, 0}, finish->position()};
            engine::Ref<engine::GameObject> ref(icon);
            // Fixed at launch from the coin's place in the list. For 100 coins on 4 icons after
            // 500, the values are 525, 550, 575 and 600, even if an earlier icon has gone.
            const int value = last + std::min(ratio * static_cast<int>(k + 1), coin);
            engine::TransformTweens::DOPath(icon->transform(), path, FLY_SECONDS, engine::PathType::CatmullRom, 10)
                .SetEase(engine::Ease::InCubic)
                .OnComplete(Guarded([this, ref, value] {
                    engine::GameObject* arrived = ref.Get();
                    if (!arrived) return;
                    SoundManager::PlaySound(SOUND_COLLECT_COIN);
                    engine::TransformTweens::DOScale(arrived->transform(), engine::Vector3{3, 3, 1}, VANISH_SECONDS);
                    FadeImage(*arrived, 0.0f, VANISH_SECONDS, Guarded([this, ref, value] {
                        // The counter moves when the icon has faded out, half a second after its
                        // arrival.
                        OnUpdateCoin(value);
                        if (engine::GameObject* gone = ref.Get()) engine::Destroy(gone);
                    }));
                }));
        }
        co_await engine::WaitSeconds(FLY_INTERVAL);
    }
}

// ---- Counters --------------------------------------------------------------------------------

void MainScene::OnUpdateCoin(int coin) {
    UpdateNotiReward();
    engine::Text* text = m_textCoin.Get();
    // Stops the previous run before the equality test too; otherwise it would go on writing older
    // values over this one.
    if (text) engine::Tweens::Kill(*text);
    if (coin == m_currentCoins || !text) {
        m_currentCoins = coin;
        if (text) text->SetText(GameUtils::CoinToString(coin));
        return;
    }
    engine::Ref<engine::Text> ref(text);
    engine::Ref<MainScene> self(*this);
    // m_currentCoins follows each step, so an interrupted run continues from the number on screen:
    // if 550 arrives while 510 is shown, the next run goes from 510 to 550.
    engine::Tweens::VirtualInt(m_currentCoins, coin, 1.0f,
                               [self, ref](int value) {
                                   // The run can outlast the scene or its label, so both are held
                                   // as references and tested at each step.
                                   MainScene* scene = self.Get();
                                   if (!scene) return;
                                   scene->m_currentCoins = value;
                                   if (engine::Text* shown = ref.Get()) shown->SetText(GameUtils::CoinToString(value));
                               })
        .SetEase(engine::Tweens::defaultEase)
        .SetTarget(*text);
}

void MainScene::OnUpdateHeart(int heart, std::optional<engine::Vector3>) {
    if (engine::Text* text = m_textHeart.Get()) text->SetText(std::to_string(heart));
}

// Rounds the share of the icons landed so far and caps it at the amount. With last = 90, amount =
// 10 and three icons, ratio is 3.33 and the values are 93, 97 and 100.
int MainScene::CoinRunValue(int last, float ratio, int landed, int amount) {
    const float share = std::min(ratio * static_cast<float>(landed), static_cast<float>(amount));
    return last + static_cast<int>(std::nearbyint(share));
}

// Divides rounding up, so a remainder still gets an icon: at a ratio of 10, 25 coins give 3 icons.
// The cap limits the icons, not the coins, since CoinRunValue spreads the full amount over them.
int MainScene::BonusIconCount(int coin) {
    if (coin <= 0) return 0;
    return std::min((coin + GameConstant::COIN_RATIO - 1) / GameConstant::COIN_RATIO, MAX_BONUS_ICONS);
}

// ---- Grants flying in ------------------------------------------------------------------------

void MainScene::OnBonusCoin(int coin, std::optional<engine::Vector3> finishPos) {
    UpdateNotiReward();
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM);
    GameExtension::SetActive(m_bonusCoin.Get(), true);
    SetChildText(m_bonusCoin.Get(), "text-coin-value", "+" + std::to_string(coin));
    engine::Vector3 end;
    // The caller's target has priority over the scene's own finish point.
    if (finishPos) {
        end = *finishPos;
    } else if (engine::Transform* finish = m_coinCompleteFinishPos.Get()) {
        end = finish->position();
    }
    StartCoroutine(BonusCoin(coin, end));
}

engine::Routine MainScene::BonusCoin(int coin, engine::Vector3 position) {
    co_await engine::WaitSeconds(0.5);
    SoundManager::PlaySound(SOUND_RAIN_COIN);
    // Read after the half-second wait, so the total has to include the grant by then.
    const int last = MainModel::totalCoin - coin;
    const int n = BonusIconCount(coin);
    // The test avoids a division by zero when there are no icons. The loop is then skipped and the
    // panel just closes after its delay.
    const float ratio = n > 0 ? static_cast<float>(coin) / static_cast<float>(n) : 0.0f;
    for (int k = 0; k < n; ++k) {
        engine::GameObject* icon = ChildOf(m_bonusCoin.Get(), "icon");
        if (!icon) break;
        const engine::Vector3 from = icon->transform().position();
        const int value = CoinRunValue(last, ratio, k + 1, coin);
        FlyIcon(*icon, {from, from + engine::Vector3{-1, 1, 0}, position}, 3.0f, 3.0f, true, [this, value] {
            OnUpdateCoin(value);
            MainController::UpdateFakeCoin(value);
        });
        co_await engine::WaitSeconds(FLY_INTERVAL);
    }
    co_await engine::WaitSeconds(BONUS_HIDE_DELAY);
    GameExtension::SetActive(m_bonusCoin.Get(), false);
}

void MainScene::OnBonusHeart(int heart) {
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM);
    GameExtension::SetActive(m_bonusHeart.Get(), true);
    SetChildText(m_bonusHeart.Get(), "text-heart-value", "+" + std::to_string(heart));
    StartCoroutine(BonusHeart(heart));
}

engine::Routine MainScene::BonusHeart(int heart) {
    // Taken before the wait, unlike the coin total. With 7 hearts of which 2 are new, start is 5
    // and the icons bring 6 and 7.
    const int start = MainModel::totalHeart - heart;
    co_await engine::WaitSeconds(POP_SECONDS);
    engine::Text* counter = m_textHeart.Get();
    const engine::Vector3 end = counter ? counter->transform().position() : engine::Vector3{};
    for (int k = 0; k < heart; ++k) {
        engine::GameObject* icon = ChildOf(m_bonusHeart.Get(), "icon");
        if (!icon) break;
        const engine::Vector3 from = icon->transform().position();
        SoundManager::PlaySound(SOUND_BONUS_HEART);
        const int value = start + k + 1;
        FlyIcon(*icon, {from, from + engine::Vector3{1, 1, 0}, end}, 2.0f, 1.5f, false, [this, value] {
            OnUpdateHeart(value, std::nullopt);
            MainController::UpdateFakeHeart(value);
        });
        co_await engine::WaitSeconds(FLY_INTERVAL);
    }
    co_await engine::WaitSeconds(BONUS_HIDE_DELAY);
    GameExtension::SetActive(m_bonusHeart.Get(), false);
}

void MainScene::OnBonusPuzzle(int puzzle) {
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM);
    GameExtension::SetActive(m_bonusWeaponPuzzle.Get(), true);
    StartCoroutine(BonusWeaponPuzzle(puzzle));
}

engine::Routine MainScene::BonusWeaponPuzzle(int puzzle) {
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM);
    co_await engine::WaitSeconds(POP_SECONDS);
    engine::GameObject* weapon = m_buttonWeapon.Get();
    // The pieces aim at a point beside the weapon button, one unit right and half a unit up.
    const engine::Vector3 end =
        (weapon ? weapon->transform().position() : engine::Vector3{}) + engine::Vector3{1, 0.5f, 0};
    GameExtension::SetActive(ChildOf(m_bonusWeaponPuzzle.Get(), "icon"), true);
    for (int k = 0; k < puzzle; ++k) {
        engine::GameObject* icon = ChildOf(m_bonusWeaponPuzzle.Get(), "icon");
        if (!icon) break;
        const engine::Vector3 from = icon->transform().position();
        SoundManager::PlaySound(SOUND_BONUS_HEART);
        // The empty callback means that landing pieces change no counter.
        FlyIcon(*icon, {from, from + engine::Vector3{1, 1, 0}, end}, 2.0f, 1.5f, false, [] {});
        co_await engine::WaitSeconds(FLY_INTERVAL);
    }
    co_await engine::WaitSeconds(BONUS_HIDE_DELAY);
    GameExtension::SetActive(m_bonusWeaponPuzzle.Get(), false);
}

// Skins have no flight: the panel is shown for two seconds, and the skin number is not used.
void MainScene::OnBonusSkin(int) {
    GameExtension::SetActive(m_bonusSkin.Get(), true);
    StartCoroutine(BonusSkin());
}

engine::Routine MainScene::BonusSkin() {
    co_await engine::WaitSeconds(2.0);
    GameExtension::SetActive(m_bonusSkin.Get(), false);
}

// Runs in three stages: pop in for 0.2 s, fly for 0.8 s, grow and fade for 0.5 s. landed therefore
// runs about 1.5 s after the launch, and not at all if the copy has gone before it arrives.
void MainScene::FlyIcon(engine::GameObject& icon, const std::vector<engine::Vector3>& path, float startScale,
                        float landScale, bool coinSound, std::function<void()> landed) {
    engine::GameObject* layer = m_layerEffect.Get();
    // The original icon stays behind as the template for the next launch. On the effect layer a
    // copy is outside the bonus panel, which may be hidden while the last icons are still flying.
    engine::GameObject* copy = engine::Instantiate(icon, layer ? &layer->transform() : icon.transform().parent(), true);
    copy->SetActive(true);
    copy->transform().SetPosition(icon.transform().position());
    copy->transform().SetLocalScale({startScale, startScale, 1.0f});
    // Starts transparent so that the fade below has something to bring in.
    if (auto* image = copy->GetComponent<engine::Image>()) GameExtension::SetImageAlpha(*image, 0.0f);
    engine::Ref<engine::GameObject> ref(copy);
    FadeImage(*copy, 1.0f, POP_SECONDS);
    auto arrive = Guarded([this, ref, landScale, coinSound, landed] {
        engine::GameObject* arrived = ref.Get();
        if (!arrived) return;
        if (coinSound) SoundManager::PlaySound(SOUND_COLLECT_COIN);
        engine::TransformTweens::DOScale(arrived->transform(), engine::Vector3{landScale, landScale, 1},
                                         VANISH_SECONDS);
        FadeImage(*arrived, 0.0f, VANISH_SECONDS, Guarded([ref, landed] {
            if (landed) landed();
            if (engine::GameObject* gone = ref.Get()) engine::Destroy(gone);
        }));
    });
    // The path is captured by value because the caller's list no longer exists when the pop ends.
    engine::TransformTweens::DOScale(copy->transform(), engine::Vector3{1, 1, 1}, POP_SECONDS)
        .OnComplete([ref, path, arrive] {
            engine::GameObject* flying = ref.Get();
            if (!flying) return;
            engine::TransformTweens::DOPath(flying->transform(), path, FLY_SECONDS, engine::PathType::CatmullRom, 10)
                .SetEase(engine::Ease::InCubic)
                .OnComplete(arrive);
        });
}

}  // namespace game
