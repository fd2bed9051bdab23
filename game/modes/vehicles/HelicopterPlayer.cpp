/*
 * Runs the helicopter as a chain of tweens and animation callbacks. Start launches the approach,
 * whose first moment sends Begin and opens the door; the end of the opening animation sends Ready,
 * which starts the path flight, and its end leads to MoveToFinish and then Finish. The steps are
 * linked through HelicopterController's events, which the scene's countdown listens to as well.
 * m_state decides which reactions are still allowed, and m_moveTweener holds the current leg so
 * that the hint or a death can stop it. Health changes arrive by event and can break the chain
 * through Dead.
 */
#include "game/modes/vehicles/HelicopterPlayer.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/CharacterController2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/modes/helicopter/HelicopterController.h"
#include "game/modes/vehicles/VehicleTuning.h"

namespace game {

namespace {

constexpr float TAKE_OFF_SOUND_DISTANCE = 100.0f;
constexpr float START_UP_SOUND_DISTANCE = 80.0f;
constexpr float EXPLOSION_SOUND_DISTANCE = 120.0f;
constexpr int DOOR_BEHIND = -1;
constexpr int DOOR_IN_FRONT = 1;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Sprites are drawn about their centre: a bar keeps its left end where the full bar's is.
void SetWidth(engine::SpriteRenderer& bar, float width) {
    bar.SetSize({width, bar.size().y});
    const engine::Vector3 at = bar.transform().localPosition();
    // The centre moves left by half of the width lost. At half health the width is 1.953125 and x
    // becomes -0.9765625, so the left end lies at -1.953125, just where the full bar has it at x
    // 0.
    bar.transform().SetLocalPosition({(width - HelicopterPlayer::MAX_WIDTH_PROGRESS) * 0.5f, at.y, at.z});
}

}  // namespace

void HelicopterPlayer::Fields(engine::FieldVisitor& v) {
    v.Field("speed", speed);
    v.Field("totalTime", totalTime);
    v.Field("distance", distance);
    v.Field("m_timeDelay", m_timeDelay);
    v.Field("m_path", m_path);
    v.Field("m_localPlayerFinish", m_localPlayerFinish);
    v.Field("m_localPlayerBegin", m_localPlayerBegin);
    v.Field("m_helicopterFinish", m_helicopterFinish);
    v.Field("m_meshDoorHelicopter", m_meshDoorHelicopter);
    v.Field("m_rendererHelicopter", m_rendererHelicopter);
    v.Field("m_healthProgress", m_healthProgress);
    v.Field("m_cameraFollow", m_cameraFollow);
    v.Field("m_skeleton", m_skeleton);
    v.Field("m_explosionDestroy", m_explosionDestroy);
}

// ---- Creation ----------------------------------------------------------------------------------

void HelicopterPlayer::Awake() {
    speed = VehicleTuning::Positive(speed, DEFAULT_SPEED, *this, "speed");
    totalTime = VehicleTuning::Positive(totalTime, DEFAULT_TOTAL_TIME, *this, "totalTime");
    m_timeDelay = VehicleTuning::NotNegative(m_timeDelay, *this, "m_timeDelay");
    // Init and Approach read m_path[0] and OnReady starts from the second point, all without a
    // check, so the path has to be settled before anything else runs.
    VehicleTuning::PathWithLength(m_path, transform().position(), DEFAULT_DISTANCE, *this, "m_path");
    // Before the handlers: the health it sets shows on the HUD without a hit of its own.
    Init();
    Subscribe();
}

void HelicopterPlayer::Subscribe() {
    HelicopterController::onInitHelicopterEvent.Add(this, &HelicopterPlayer::OnInitUI);
    HelicopterController::onBeginEvent.Add(this, &HelicopterPlayer::OnBegin);
    HelicopterController::onReadyEvent.Add(this, &HelicopterPlayer::OnReady);
    HelicopterController::onFinishEvent.Add(this, &HelicopterPlayer::OnFinish);
    HelicopterController::onHandTutorialUIEvent.Add(this, &HelicopterPlayer::OnHandTutorialUI);
    GameController::updateHealthEvent.Add(this, &HelicopterPlayer::OnUpdateHealth);
}

// The hub's events are static and outlive this object, so each Add in Subscribe needs its Remove
// here with the same method. A handler added there must be added here too.
void HelicopterPlayer::Unsubscribe() {
    HelicopterController::onInitHelicopterEvent.Remove(this, &HelicopterPlayer::OnInitUI);
    HelicopterController::onBeginEvent.Remove(this, &HelicopterPlayer::OnBegin);
    HelicopterController::onReadyEvent.Remove(this, &HelicopterPlayer::OnReady);
    HelicopterController::onFinishEvent.Remove(this, &HelicopterPlayer::OnFinish);
    HelicopterController::onHandTutorialUIEvent.Remove(this, &HelicopterPlayer::OnHandTutorialUI);
    GameController::updateHealthEvent.Remove(this, &HelicopterPlayer::OnUpdateHealth);
    engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    // The skeleton is hooked two frames after Start; a helicopter destroyed earlier has nothing to
    // take off.
    if (m_skeletonHooked && skeleton && skeleton->state())
        skeleton->state()->complete.Remove(this, &HelicopterPlayer::OnAnimComplete);
}

void HelicopterPlayer::OnDestroy() {
    Unsubscribe();
    if (engine::Tween* move = m_moveTweener.Get()) move->Kill();
    // Covers tweens on the transform that m_moveTweener no longer refers to; the next line catches
    // the health trail, which has this object as its target.
    engine::Tweens::Kill(transform());
    engine::Tweens::Kill(*this);
}

void HelicopterPlayer::Init() {
    m_moveTweener.Reset();
    m_hpTweener.Reset();
    m_hitTimer = {};
    m_dead = false;
    if (engine::Transform* finish = m_helicopterFinish.Get()) {
        // The finish point stays where the level put it while the helicopter flies.
        finish->SetParent(transform().parent(), true);
        // Only x comes from the finish point. The height is that of path point 0, so a finish at
        // (120, 3) with a path starting at y 8 gives (120, 8).
        m_finishPoint = {finish->position().x, m_path[0].y};
    }
    if (engine::SpriteRenderer* bar = m_healthProgress.Get()) {
        // The trail is looked up by name under the bar's parent. Without it m_healthBlack stays
        // unset and only the fill moves.
        if (engine::Transform* trail =
                bar->transform().parent() ? bar->transform().parent()->Find(TRAIL_CHILD) : nullptr)
            if (auto* renderer = trail->GetComponent<engine::SpriteRenderer>()) m_healthBlack = *renderer;
        MainModel::health = MainModel::maxHealth;
        GameController::updateHealthEvent.Invoke(MainModel::GetRemainHealth(), true);
        // This object has not subscribed yet, so the event above does not reach it and its own bar
        // is drawn by a direct call.
        UpdateHealthProgress();
    }
    // The sound object becomes a child of the helicopter, so its position keeps up with the
    // flight.
    if (engine::GameObject* sound = SoundManager::PlaySound3D(GameConstant::AUDIO_HELICOPTER_TAKE_OFF,
                                                              TAKE_OFF_SOUND_DISTANCE, true, transform().position()))
        sound->transform().SetParent(&transform(), true);
}

float HelicopterPlayer::m_distance() const { return VehicleTuning::PathLength(m_path); }

float HelicopterPlayer::m_speed() const { return m_distance() / totalTime; }

// The time shown is worked out from speed, while OnReady flies for totalTime. The two agree when
// the length equals speed * totalTime: 100 units at speed 5 show 20 s, matching a totalTime of 20;
// at speed 10 the display would start from 10 s and the flight still take 20.
float HelicopterPlayer::m_duration() const { return m_distance() / speed; }

// ---- Approach and door -------------------------------------------------------------------------

void HelicopterPlayer::Start() {
    Player* player = engine::GameObject::FindObjectOfType<Player>();
    // Without a player the sequence does not begin: no approach, no skeleton hook and no Init on
    // the hub.
    if (!player) return;
    m_player = *player;
    HelicopterController::Init();
    StartCoroutine(IStartSkeleton());
    engine::Transform& body = player->transform();
    const float standX = m_localPlayerFinish ? m_localPlayerFinish->localPosition().x : body.localPosition().x;
    body.SetLocalPosition({standX, body.localPosition().y, 0.0f});
    Approach();
}

engine::Routine HelicopterPlayer::IStartSkeleton() {
    co_await engine::WaitFrames(2);
    engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    if (skeleton && skeleton->state()) {
        // The door sequence hangs on this handler: without it the end of the opening animation
        // would not lead to Ready, and the flight along the path would not start from there.
        skeleton->state()->complete.Add(this, &HelicopterPlayer::OnAnimComplete);
        m_skeletonHooked = true;
    }
    // The approach may have begun meanwhile (no delay before it).
    if (m_state == State::IdleClose) Loop(ANIM_IDLE_CLOSE, true);
}

void HelicopterPlayer::OnInitUI() { HelicopterController::UpdateTimeUI(m_duration()); }

void HelicopterPlayer::Approach() {
    // The callbacks hold a Ref instead of this, because they may run after the helicopter is gone;
    // Get() is then null and they skip their work on it.
    engine::Ref<HelicopterPlayer> self(*this);
    auto& move = engine::TransformTweens::DOMove(transform(), m_path[0], APPROACH_TIME);
    move.SetEase(engine::Ease::Linear)
        .SetDelay(m_timeDelay)
        .OnStart([self] {
            // OnStart fires once the delay is over, so the door opens and the walk is set up while
            // the helicopter is still flying in.
            HelicopterController::Begin();
            if (HelicopterPlayer* helicopter = self.Get()) helicopter->WalkIn();
        })
        .OnComplete([self] {
            HelicopterPlayer* helicopter = self.Get();
            if (!helicopter) return;
            engine::GameObject* follow = helicopter->m_cameraFollow.Get();
            const Player* player = helicopter->m_player.Get();
            if (!follow) return;
            if (player) {
                const engine::Vector3 at = follow->transform().localPosition();
                // The camera target takes the player's height before it is switched on, so that it
                // does not start from its old one.
                follow->transform().SetLocalPosition({at.x, player->transform().localPosition().y, at.z});
            }
            follow->SetActive(true);
        });
    m_moveTweener = move;
}

// The player steps from the door to its seat; from then on it may only aim and fire.
void HelicopterPlayer::WalkIn() {
    Player* player = m_player.Get();
    if (!player) return;
    const float seatX =
        m_localPlayerBegin ? m_localPlayerBegin->localPosition().x : player->transform().localPosition().x;
    engine::Ref<HelicopterPlayer> self(*this);
    engine::Ref<Player> walker(*player);
    // Counted from the start of the approach, the walk runs from 0.6 s to 1.1 s, so the player is
    // seated 0.5 s before the 1.6 s approach ends. This tween is not kept in m_moveTweener;
    // stopping the flight does not stop the walk.
    engine::TransformTweens::DOLocalMoveX(player->transform(), seatX, WALK_TIME)
        .SetEase(engine::Ease::Linear)
        .SetDelay(WALK_DELAY)
        .OnStart([walker] {
            if (Player* p = walker.Get(); p && p->controller()) p->controller()->FakeMove(1);
        })
        .OnComplete([self, walker] {
            HelicopterPlayer* helicopter = self.Get();
            if (helicopter && helicopter->m_meshDoorHelicopter)
                helicopter->m_meshDoorHelicopter->SetSortingOrder(DOOR_BEHIND);
            GameController::ResumePlayer();
            if (Player* p = walker.Get(); p && p->controller()) {
                // The locks come after ResumePlayer so that they are the last word on what the
                // player may do.
                p->controller()->LockInput();
                p->controller()->LockMove();
            }
        });
}

void HelicopterPlayer::OnBegin() {
    m_state = State::Open;
    // Played once, not looped: its completion is the signal that moves the state on to IdleOpen.
    Loop(ANIM_OPEN, false);
    SoundManager::PlaySound3D(GameConstant::AUDIO_HELICOPTER_START_UP, START_UP_SOUND_DISTANCE, false,
                              transform().position());
}

void HelicopterPlayer::OnAnimComplete(engine::TrackEntry& entry) {
    // Hits and the empty animation run on track 1 and must not move the door state. Looping
    // animations complete on every round, but their names match neither branch below, so Ready is
    // sent once for an opening.
    if (entry.trackIndex() != 0) return;
    const std::string& name = entry.animationName();
    if (name == ANIM_OPEN) {
        m_state = State::IdleOpen;
        Loop(ANIM_IDLE_OPEN, true);
        HelicopterController::Ready();
    } else if (name == ANIM_CLOSE) {
        m_state = State::IdleClose;
        Loop(ANIM_IDLE_CLOSE, true);
    }
}

// ---- Flight and finish -------------------------------------------------------------------------

void HelicopterPlayer::OnReady() {
    // Point 0 was the goal of the approach, so the flight covers the points after it, and
    // totalTime is spread over these alone.
    std::vector<engine::Vector3> rest(m_path.begin() + 1, m_path.end());
    engine::Ref<HelicopterPlayer> self(*this);
    auto& flight = engine::TransformTweens::DOPath(transform(), rest, totalTime, engine::PathType::Linear, 10);
    flight.SetEase(engine::Ease::Linear).OnComplete([self] {
        // Monsters and bullets are cleared before the door closes, and this happens even if the
        // helicopter no longer exists.
        HelicopterController::KillAllMonsterAndBullet();
        if (HelicopterPlayer* helicopter = self.Get()) helicopter->MoveToFinish();
    });
    m_moveTweener = flight;
}

void HelicopterPlayer::MoveToFinish() {
    // From here until the closing animation ends, Hit plays nothing, so a late hit does not show
    // over the closing door.
    m_state = State::Close;
    ShowHealthBar(false);
    Loop(ANIM_CLOSE, false);
    SetActive(m_cameraFollow, false);
    if (engine::Renderer* door = m_meshDoorHelicopter.Get()) door->SetSortingOrder(DOOR_IN_FRONT);
    if (Player* player = m_player.Get()) player->ActiveLineLaserGun(false);
    const engine::Vector3 at = transform().position();
    // This leg is timed by speed, not totalTime: 10 units at speed 5 take 2 s. Awake has put speed
    // through its check for a positive value, which the division relies on.
    const float seconds = engine::Vector2::Distance(at, m_finishPoint) / speed;
    auto& move = engine::TransformTweens::DOMove(transform(), {m_finishPoint.x, m_finishPoint.y, 0.0f}, seconds);
    move.SetEase(engine::Ease::Linear).OnComplete([] { HelicopterController::Finish(); });
    m_moveTweener = move;
}

void HelicopterPlayer::OnFinish() {
    m_state = State::Finish;
    // The name of this animation is not handled in OnAnimComplete, so the state stays at Finish
    // when it ends.
    Loop(ANIM_FINISH, false);
}

void HelicopterPlayer::OnHandTutorialUI(bool active) {
    // Only timeScale changes, so the tween keeps its place and goes on from there. It acts on
    // whichever leg m_moveTweener holds; Dead uses Pause instead, a separate stop.
    if (engine::Tween* move = m_moveTweener.Get()) move->timeScale = active ? 0.0f : 1.0f;
}

// ---- Health ------------------------------------------------------------------------------------

void HelicopterPlayer::OnUpdateHealth(float remainHp, bool /*isPlus*/) {
    // At 0 health the order below matters: Dead sets the state, Hit then returns at once, and the
    // bar is still drawn down to zero. Later health events end here.
    if (m_state == State::Dead) return;
    if (remainHp <= 0.0f) Dead();
    // A heal shows as a hit too.
    Hit();
    if (m_healthProgress) UpdateHealthProgress();
}

void HelicopterPlayer::Hit() {
    if (m_state == State::Close || m_state == State::Dead) return;
    engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    engine::TrackEntry* hit =
        skeleton && skeleton->state() ? skeleton->state()->SetAnimation(1, ANIM_HIT, false) : nullptr;
    if (!hit) return;
    // At 1 the hit keeps applying its attachment changes all through the mix-out instead of
    // dropping them when the mix begins.
    hit->attachmentThreshold = 1.0f;
    // A second hit restarts the wait. With a 0.4 s animation hit again at 0.3 s, the first timer
    // would otherwise clear track 1 only 0.1 s into the second play.
    StopCoroutine(m_hitTimer);
    m_hitTimer = StartCoroutine(IHit(hit->animationEnd));
}

engine::Routine HelicopterPlayer::IHit(float seconds) {
    co_await engine::WaitSeconds(seconds);
    engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    if (skeleton && skeleton->state()) {
        // The empty animation fades the hit out over HIT_MIX seconds, leaving the door animation
        // on track 0 alone again.
        if (engine::TrackEntry* empty = skeleton->state()->SetEmptyAnimation(1, HIT_MIX))
            empty->attachmentThreshold = 1.0f;
    }
    m_hitTimer = {};
}

void HelicopterPlayer::UpdateHealthProgress() {
    engine::SpriteRenderer* bar = m_healthProgress.Get();
    if (!bar) return;
    // The old width must be read before SetWidth overwrites it. Going from full to half health,
    // the fill jumps from 3.90625 to 1.953125, the trail waits 0.3 s and then covers the same
    // distance in 0.2 s.
    const float from = bar->size().x;
    const float to = MainModel::GetRemainHealth() * MAX_WIDTH_PROGRESS;
    SetWidth(*bar, to);
    if (m_state == State::Dead) Dead();
    // Two trails would fight over one sprite. The new one starts from the fill's last width, not
    // from where the old trail had got to.
    if (engine::Tween* running = m_hpTweener.Get()) running->Kill();
    engine::Ref<HelicopterPlayer> self(*this);
    auto& trail = engine::Tweens::Virtual(from, to, BAR_TIME, [self](float width) {
        HelicopterPlayer* helicopter = self.Get();
        if (engine::SpriteRenderer* black = helicopter ? helicopter->m_healthBlack.Get() : nullptr)
            SetWidth(*black, width);
    });
    // The target is what lets OnDestroy find this tween, since a virtual tween has no object of
    // its own.
    trail.SetDelay(BAR_DELAY).SetTarget(*this).OnComplete([self] {
        HelicopterPlayer* helicopter = self.Get();
        if (helicopter && helicopter->m_state == State::Dead) helicopter->ShowHealthBar(false);
    });
    m_hpTweener = trail;
}

void HelicopterPlayer::ShowHealthBar(bool shown) {
    engine::SpriteRenderer* bar = m_healthProgress.Get();
    // The parent is switched, so the fill and its trailing sibling appear and vanish together.
    if (engine::Transform* parent = bar ? bar->transform().parent() : nullptr) parent->gameObject().SetActive(shown);
}

void HelicopterPlayer::Dead() {
    if (m_dead) return;
    // Set before the calls below, so that a second call, such as the one from
    // UpdateHealthProgress, does not fail the level twice.
    m_dead = true;
    m_state = State::Dead;
    if (engine::Tween* move = m_moveTweener.Get()) move->Pause();
    ShowHealthBar(false);
    HelicopterController::StopAllMonster();
    HelicopterController::PauseTimePlay(true);
    GameController::StopPlayer(false);
    if (Player* player = m_player.Get()) {
        player->Hit();
        player->ActiveLineLaserGun(false);
    }
    StartCoroutine(IDestroy());
}

engine::Routine HelicopterPlayer::IDestroy() {
    // The level counts as failed at once; the waits that follow only give the explosion time to
    // show before Quit.
    GameController::FailLevel();
    SoundManager::PlaySound3D(GameConstant::AUDIO_HELICOPTER_EXPLOSION_MULTI, EXPLOSION_SOUND_DISTANCE, false,
                              transform().position());
    for (const engine::Ref<engine::GameObject>& explosion : m_explosionDestroy) SetActive(explosion, true);
    co_await engine::WaitSeconds(WRECK_SECONDS);
    HelicopterController::StopAllMonster();
    for (const engine::Ref<engine::Renderer>& renderer : m_rendererHelicopter) {
        // Only the renderers go dark. The object itself has to stay, as this routine still uses
        // its members and has yet to call Quit.
        if (engine::Renderer* r = renderer.Get()) r->SetEnabled(false);
    }
    if (Player* player = m_player.Get()) player->ActiveMeshPlayer(false);
    co_await engine::WaitSeconds(QUIT_SECONDS);
    GameController::Quit(QuitGameReason::Fail);
}

// Plays on track 0 and, despite the name, just once when loop is false. Without a skeleton state
// nothing is played, and no completion follows to carry the door sequence on.
void HelicopterPlayer::Loop(const char* animation, bool loop) {
    engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    if (skeleton && skeleton->state()) skeleton->state()->SetAnimation(0, animation, loop);
}

}  // namespace game
