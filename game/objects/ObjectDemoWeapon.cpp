/*
 * Fades a sample weapon in and out and lets it shoot for show. A player entering the trigger
 * starts the fade-in, whose callback starts the firing loop; an exit stops the loop and fades
 * everything out. One coroutine handle holds the current fade and another the firing loop, and
 * each is stopped before its successor starts, so quick entries and exits never leave two running.
 * UpdateSkin chooses the weapon record that the next firing loop uses.
 */
#include "game/objects/ObjectDemoWeapon.h"

#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/objects/OfferStand.h"
#include "game/objects/SpriteFade.h"

namespace game {

void ObjectDemoWeapon::Fields(engine::FieldVisitor& v) {
    v.Field("m_skin", m_skin);
    v.Field("m_distance", m_distance);
    v.Field("m_duration", m_duration);
    v.Field("m_spine", m_spine);
    v.Field("m_gunHead", m_gunHead);
    v.Field("m_flyCam", m_flyCam);
    v.Field("m_boxGun", m_boxGun);
    v.Field("m_boxCollider", m_boxCollider);
    v.Field("m_clearColor", m_clearColor);
}

void ObjectDemoWeapon::Start() {
    m_layerEffect = engine::GameObject::FindWithTag(GameConstant::TAG_EFFECT_INGAME);
    UpdateSkin(m_skin);
    m_shooter = {};
    m_demoBullet = {};
    m_tweener = {};
    // The skeleton has to exist before it can be tinted, so it is initialized here if that has not
    // happened yet.
    if (engine::SkeletonAnimation* spine = m_spine.Get(); spine && (spine->valid() || spine->Initialize())) {
        spine->skeleton()->color = m_clearColor;
    }
    for (engine::SpriteRenderer* sprite : {m_flyCam.Get(), m_boxGun.Get()}) {
        if (sprite) sprite->SetColor(m_clearColor);
    }
}

void ObjectDemoWeapon::UpdateSkin(int skin) {
    m_skin = skin;
    const ConfigLoader* config = ConfigLoader::instance.Get();
    // Stays empty when there is no config loader, and StartFiring then does nothing.
    m_config = config ? config->games.GetWeapon(skin) : std::nullopt;
    if (engine::SkeletonAnimation* spine = m_spine.Get()) GameExtension::SetSkin(*spine, "gun_" + std::to_string(skin));
}

void ObjectDemoWeapon::ShowDemoWeapon(bool show) {
    if (engine::BoxCollider2D* box = m_boxCollider.Get()) box->SetEnabled(show);
}

void ObjectDemoWeapon::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!OfferStand::IsPlayer(other)) return;
    engine::Ref<ObjectDemoWeapon> self(*this);
    ShowDemoBullet(true, [self] {
        if (ObjectDemoWeapon* demo = self.Get()) demo->StartFiring();
    });
}

void ObjectDemoWeapon::OnTriggerExit2D(engine::Collider2D&) {
    // Firing stops at once, before the fade-out, so no volley leaves a weapon that is already
    // fading.
    StopFiring();
    ShowDemoBullet(false, nullptr);
}

void ObjectDemoWeapon::ShowDemoBullet(bool show, std::function<void()> callback) {
    // Stopping the old routine also drops its callback: a player who leaves before the fade-in
    // ends does not set off the firing afterwards.
    if (m_demoBullet.IsRunning()) StopCoroutine(m_demoBullet);
    for (engine::SpriteRenderer* sprite : {m_flyCam.Get(), m_boxGun.Get()}) {
        if (sprite) engine::Tweens::Kill(*sprite, false);
    }
    // The skeleton's fade is killed separately, because it is a tween of its own that goes on when
    // the coroutine stops.
    if (engine::Tween* tween = m_tweener.Get()) tween->Kill();
    m_demoBullet = StartCoroutine(IFadeDemo(show ? 1.0f : 0.0f, m_duration, std::move(callback)));
}

engine::Routine ObjectDemoWeapon::IFadeDemo(float fade, float duration, std::function<void()> callback) {
    if (engine::SkeletonAnimation* spine = m_spine.Get(); spine && spine->valid()) {
        engine::Ref<engine::SkeletonAnimation> ref(*spine);
        // Starts from the current alpha, so a fade that is cut short reverses from where it was
        // without a jump. Only alpha changes; the tint stays.
        auto& tween = engine::Tweens::Virtual(spine->skeleton()->color.a, fade, duration, [ref](float a) {
            if (engine::SkeletonAnimation* s = ref.Get(); s && s->valid()) s->skeleton()->color.a = a;
        });
        tween.SetTarget(*spine);
        m_tweener = tween;
    }
    for (engine::SpriteRenderer* sprite : {m_flyCam.Get(), m_boxGun.Get()}) {
        if (!sprite) continue;
        SpriteFade::DOFade(*sprite, fade, duration).SetEase(engine::Ease::Linear);
    }
    // The callback waits for the whole fade plus the margin: with the default 0.3 seconds, the
    // first volley comes after 0.35.
    co_await engine::WaitSeconds(duration + FADE_MARGIN);
    if (callback) callback();
}

void ObjectDemoWeapon::StartFiring() {
    // Entering again while the loop runs replaces it instead of adding a second one.
    StopFiring();
    if (!m_config) return;
    m_shooter = StartCoroutine(ICreateBullet(*m_config));
}

void ObjectDemoWeapon::StopFiring() {
    if (m_shooter.IsRunning()) StopCoroutine(m_shooter);
    m_shooter = {};
}

std::vector<float> ObjectDemoWeapon::VolleyAngles(int rays, float angle) {
    std::vector<float> angles;
    // A single bullet flies straight ahead; this also keeps the step below from dividing by zero
    // when rays is 1.
    if (rays < 2) {
        angles.push_back(0.0f);
        return angles;
    }
    const float step = angle / static_cast<float>(rays - 1);
    // Spreads the bullets evenly, both edges included: 3 rays over 30 degrees give a step of 15
    // and the angles 15, 0 and -15.
    for (int i = 0; i < rays; ++i) angles.push_back(step * static_cast<float>(rays - 1 - i) - angle * 0.5f);
    return angles;
}

// Takes the record by value, so the defaults filled in below stay local and a later UpdateSkin
// does not change a loop that is already running.
engine::Routine ObjectDemoWeapon::ICreateBullet(WeaponInfo info) {
    const ConfigLoader* config = ConfigLoader::instance.Get();
    const std::string bullet = config ? config->games.GetBulletTemplate(info.id) : std::string();
    // A record that slipped past the load checks must not stall the loop or divide by zero.
    if (info.fireSpeed <= 0.0f || info.moveSpeed <= 0.0f || info.range <= 0.0f) {
        engine::Log::Warning("ObjectDemoWeapon: weapon " + std::to_string(info.id) +
                             " has no positive fire rate, speed or range; defaults used");
        if (info.fireSpeed <= 0.0f) info.fireSpeed = WeaponInfo::DEFAULT_FIRE_SPEED;
        if (info.moveSpeed <= 0.0f) info.moveSpeed = WeaponInfo::DEFAULT_MOVE_SPEED;
        if (info.range <= 0.0f) info.range = WeaponInfo::DEFAULT_RANGE;
    }
    while (true) {
        FireVolley(info, bullet);
        // The first volley leaves at once, and fireSpeed counts volleys per second: 4 means a wait
        // of 0.25 seconds. The loop has no end of its own and runs until StopFiring.
        co_await engine::WaitSeconds(1.0f / info.fireSpeed);
    }
}

void ObjectDemoWeapon::FireVolley(const WeaponInfo& info, const std::string& bullet) {
    if (bullet.empty()) return;
    engine::Transform* layer = m_layerEffect ? &m_layerEffect->transform() : nullptr;
    const engine::Transform* head = m_gunHead.Get();
    const engine::Vector3 p = head ? head->position() : transform().position();
    // Range and speed set only the flight time, while the path length is m_distance: range 10 at
    // speed 20 gives 0.5 seconds, in which the bullet covers the default 5 units.
    const float seconds = info.range / info.moveSpeed;
    for (float b : VolleyAngles(info.rays, info.angle)) {
        engine::GameObject* made = engine::AssetCatalog::Main().Instantiate(bullet, layer);
        if (!made) return;
        engine::Transform& t = made->transform();
        t.SetPosition(p);
        t.SetLocalRotationZ(b);
        const float size = info.bulletSize * 0.5f;
        t.SetLocalScale({size, size, size});
        made->SetActive(true);
        const float radians = b * engine::Mathf::DEG_2_RAD;
        const engine::Vector3 to{p.x + std::cos(radians) * m_distance, p.y + std::sin(radians) * m_distance, 0.0f};
        engine::Ref<engine::GameObject> ref(made);
        engine::TransformTweens::DOMove(t, to, seconds).SetEase(engine::Ease::Linear).OnComplete([ref] {
            // Bullets end by their own tween, so those in flight finish their path after the
            // firing stops.
            if (ref) engine::Destroy(ref.Get());
        });
    }
}

}  // namespace game
