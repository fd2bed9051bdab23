/*
 * Runs a figure that aims at a given transform and keeps shooting at it while m_aim is set,
 * without using ammunition. A routine begun in Start dresses the skeleton, finds the bones and
 * subscribes to the animation events. Update then follows m_aim, moves the crosshair and starts a
 * fire cycle whenever m_fighting is clear. The "begin" event of the animation makes the bullets,
 * and "repeat" or the end of the animation clears m_fighting for the next cycle.
 */
#include "game/core/PlayerDummy.h"

#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Bone.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonEvent.h"
#include "engine/anim/TrackEntry.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Wait.h"
#include "game/core/BulletDummy.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/DecimalText.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {

constexpr const char* ANIM_FIRE = "fight_1_mix";
constexpr const char* ANIM_AIM = "aim";
constexpr int TRACK_FIRE = 1;
constexpr int TRACK_AIM = 2;
constexpr float QUEUE_DELAY = 0.2f;
constexpr float AIM_FADE = 0.5f;
constexpr float FIRE_CLEAR_MIX = 0.2f;

// Accepts null, so the result of a track call can be passed straight in.
void Queue(engine::TrackEntry* entry) {
    if (entry) entry->attachmentThreshold = 1.0f;
}

}  // namespace

void PlayerDummy::Fields(engine::FieldVisitor& v) {
    v.Field("m_skin", m_skin);
    v.Field("m_weapon", m_weapon);
    v.Field("m_sync", m_sync);
    v.Field("m_aim", m_aim);
    v.Field("m_fight", m_fight);
    v.Field("m_spine", m_spine);
    v.Field("m_aimTarget", m_aimTarget);
    v.Field("m_bulletSample", m_bulletSample);
    v.Field("m_bulletEffects", m_bulletEffects);
}

void PlayerDummy::Awake() {
    if (engine::GameObject* effect = engine::GameObject::FindWithTag(GameConstant::TAG_EFFECT_INGAME))
        m_layerEffect = effect->transform();
    m_isAimStart = false;
    m_fighting = false;
}

void PlayerDummy::Start() { StartCoroutine(IDress()); }

engine::Routine PlayerDummy::IDress() {
    // The skin and bones are touched only after three frames. Until the bones are found,
    // MoveCrosshair returns without doing anything.
    co_await engine::WaitFrames(3);
    engine::SkeletonAnimation* spine = m_spine.Get();
    if (!spine) co_return;
    if (m_sync) {
        GameExtension::SetMixSkin(*spine, DecimalText::FromInt(MainModel::currentSkin()),
                                  MainModel::GetCurrentWeapon());
    } else {
        // The weapon's skin name is built from its number: an m_weapon of 5 gives "gun_5".
        GameExtension::SetMixSkin(*spine, DecimalText::FromInt(m_skin), "gun_" + DecimalText::FromInt(m_weapon));
    }
    m_aimBone = spine->FindBoneRef("crosshair");
    m_rootAimBone = spine->FindBoneRef("gun");
    if (engine::AnimationState* state = spine->state()) {
        state->event.Add(this, &PlayerDummy::OnAnimEvent);
        state->complete.Add(this, &PlayerDummy::OnAnimComplete);
        m_subscribed = true;
    }
}

// An object destroyed before IDress got as far as subscribing has no handlers to remove, which
// m_subscribed tells.
void PlayerDummy::OnDestroy() {
    engine::SkeletonAnimation* spine = m_spine.Get();
    if (!m_subscribed || !spine || !spine->state()) return;
    spine->state()->event.Remove(this, &PlayerDummy::OnAnimEvent);
    spine->state()->complete.Remove(this, &PlayerDummy::OnAnimComplete);
}

int PlayerDummy::WeaponId() const { return m_sync ? MainModel::currentWeapon() : m_weapon; }

// ---- Each frame ------------------------------------------------------------------------------

void PlayerDummy::Update() {
    engine::Transform* target = m_aimTarget.Get();
    // m_isAimStart remembers the last handled value of m_aim, so the target is shown or hidden
    // once per change and not in each frame.
    if (m_aim && !m_isAimStart) {
        m_isAimStart = true;
        if (target) target->gameObject().SetActive(true);
    } else if (!m_aim && m_isAimStart) {
        m_isAimStart = false;
        if (target) target->gameObject().SetActive(false);
        engine::SkeletonAnimation* spine = m_spine.Get();
        if (spine && spine->state()) Queue(spine->state()->AddEmptyAnimation(TRACK_AIM, AIM_FADE, QUEUE_DELAY));
    }
    // When a cycle cannot start, m_fighting stays false and the next frame tries again.
    if (m_isAimStart && m_aim && !m_fighting) StartFireCycle();
    if (m_aim) MoveCrosshair();
}

void PlayerDummy::MoveCrosshair() {
    engine::SkeletonAnimation* spine = m_spine.Get();
    engine::Transform* target = m_aimTarget.Get();
    engine::Bone* bone = m_aimBone.Get();
    if (!spine || !target || !bone || !spine->skeleton()) return;
    // The target is brought into skeleton space and multiplied by the skeleton's scale, as the
    // bone's local position needs it when the figure is mirrored.
    const engine::Vector3 local = spine->transform().InverseTransformPoint(target->position());
    const engine::Vector2 goal{local.x * spine->skeleton()->scaleX, local.y * spine->skeleton()->scaleY};
    const engine::Vector2 from = bone->localPosition();
    // Covers a fixed share of the remaining way per frame, so the crosshair trails a moving
    // target.
    bone->SetLocalPosition(from + (goal - from) * CROSSHAIR_LAG);
}

// ---- Firing ----------------------------------------------------------------------------------

void PlayerDummy::StartFireCycle() {
    const GameConfigObject* config = ConfigLoader::Games();
    const std::optional<WeaponInfo> weapon = config ? config->GetWeapon(WeaponId()) : std::nullopt;
    engine::SkeletonAnimation* spine = m_spine.Get();
    // A fireSpeed of 0 or less is refused because the fade time below divides by it.
    if (!weapon || !spine || !spine->state() || weapon->fireSpeed <= 0.0f) return;
    engine::AnimationState* state = spine->state();
    engine::TrackEntry* fire = state->SetAnimation(TRACK_FIRE, ANIM_FIRE, false);
    if (!fire) return;
    // Set only once the animation has really started; set earlier, a failed start would leave no
    // event to clear it.
    m_fighting = true;
    Queue(fire);
    // One shot takes 1 / fireSpeed seconds, whatever the animation's own length.
    fire->timeScale = fire->duration() * weapon->fireSpeed;
    // The fade lasts as long as one shot: 0.25 seconds for a fireSpeed of 4.
    const float mix = 1.0f / weapon->fireSpeed;
    Queue(state->AddEmptyAnimation(TRACK_FIRE, mix, QUEUE_DELAY));
    Queue(state->SetAnimation(TRACK_AIM, ANIM_AIM, false));
    Queue(state->AddEmptyAnimation(TRACK_AIM, mix, QUEUE_DELAY));
}

void PlayerDummy::OnAnimEvent(engine::TrackEntry&, const engine::SkeletonEvent& e) {
    if (e.name == "begin") {
        Shoot();
    } else if (e.name == "repeat") {
        // The "repeat" event lets Update start the next cycle before the animation has run to its
        // end.
        m_fighting = false;
    }
}

void PlayerDummy::OnAnimComplete(engine::TrackEntry& entry) {
    // The handler hears the entries of all tracks, so the end of the aim animation or of an empty
    // one must not end the fire cycle.
    if (entry.animation().name() != ANIM_FIRE) return;
    m_fighting = false;
    if (engine::SkeletonAnimation* spine = m_spine.Get()) spine->state()->SetEmptyAnimation(TRACK_FIRE, FIRE_CLEAR_MIX);
}

// Offsets from the aim angle, evenly spaced with the highest first: 3 rays over 40 degrees give
// 20, 0 and -20. One ray gets 0, which avoids dividing by rays - 1.
std::vector<float> PlayerDummy::FanOffsets(int rays, float angle) {
    std::vector<float> offsets;
    if (rays <= 0) return offsets;
    const float step = rays >= 2 ? angle / static_cast<float>(rays - 1) : 0.0f;
    for (int i = 0; i < rays; ++i) {
        offsets.push_back(rays >= 2 ? step * static_cast<float>(rays - 1 - i) - angle / 2.0f : 0.0f);
    }
    return offsets;
}

engine::Vector3 PlayerDummy::GunPosition() const {
    const engine::SkeletonAnimation* spine = m_spine.Get();
    return spine && m_rootAimBone ? spine->BoneWorldPosition("gun") : transform().position();
}

void PlayerDummy::Shoot() {
    const GameConfigObject* config = ConfigLoader::Games();
    const std::optional<WeaponInfo> weapon = config ? config->GetWeapon(WeaponId()) : std::nullopt;
    engine::Transform* target = m_aimTarget.Get();
    if (!weapon || !target) return;
    const engine::Vector3 gun = GunPosition();
    const engine::Vector3 aim = target->position();
    const engine::Vector2 base = engine::Vector2{aim.x - gun.x, aim.y - gun.y}.normalized();
    const float baseAngle = std::atan2(base.y, base.x) * engine::Mathf::RAD_2_DEG;
    const engine::Vector3 self = transform().position();
    // The range is measured from the figure's own position, while the direction above is measured
    // from the gun.
    const float range = engine::Vector2::Distance({self.x, self.y}, {aim.x, aim.y});
    for (float offset : FanOffsets(weapon->rays, weapon->angle)) {
        std::string error;
        engine::GameObject* bullet = engine::AssetCatalog::Main().Instantiate(m_bulletSample, nullptr, &error);
        // The rays share one sample, so after one failure the rest are not tried. The fire clip
        // below still plays.
        if (!bullet) break;
        bullet->SetActive(true);
        bullet->transform().SetParent(m_layerEffect.Get(), true);
        bullet->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        const float degrees = baseAngle + offset;
        bullet->transform().SetLocalRotationZ(degrees);
        const float radians = degrees * engine::Mathf::DEG_2_RAD;
        const engine::Vector2 direction{std::cos(radians), std::sin(radians)};
        // The bullet starts one unit in front of the gun along its own direction, so the rays of a
        // fan are already apart.
        bullet->transform().SetPosition(gun + engine::Vector3{direction.x, direction.y, 0.0f});
        if (auto* dummy = bullet->GetComponent<BulletDummy>()) dummy->Init(direction, range, *weapon);
    }
    const std::string clip = config->GetBulletClipFire(weapon->id);
    if (!clip.empty()) SoundManager::PlaySound3D(clip, SOUND_DISTANCE, false, engine::Vector2{self.x, self.y});
}

}  // namespace game
