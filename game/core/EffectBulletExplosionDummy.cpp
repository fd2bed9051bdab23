/*
 * Shows one weapon's impact effect as a child of this object. Start builds it, and an
 * "UpdateEffect" message, registered in Awake, builds it again.
 */
#include "game/core/EffectBulletExplosionDummy.h"

#include <algorithm>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/frame/DecimalText.h"
#include "game/frame/MainModel.h"

namespace game {

void EffectBulletExplosionDummy::Fields(engine::FieldVisitor& v) {
    v.Field("m_skin", m_skin);
    v.Field("m_sync", m_sync);
    v.Field("m_bulletEffects", m_bulletEffects);
}

void EffectBulletExplosionDummy::Awake() { Messages("UpdateEffect", &EffectBulletExplosionDummy::UpdateEffect); }

void EffectBulletExplosionDummy::Start() { UpdateEffect(); }

void EffectBulletExplosionDummy::UpdateEffect() {
    // The children are gathered before any is destroyed, because removing them during the index
    // loop would shift the remaining ones and skip some.
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < transform().childCount(); ++i) children.push_back(&transform().GetChild(i)->gameObject());
    for (engine::GameObject* child : children) engine::DestroyImmediate(child);

    const int weapon = m_sync ? MainModel::currentWeapon() : m_skin;
    const std::string name = EFFECT_PREFIX + DecimalText::FromInt(weapon);
    // For weapon 3 the list must hold "effect-bullet-3". The old children are already gone here,
    // so a name that is not listed leaves the sample empty.
    if (std::find(m_bulletEffects.begin(), m_bulletEffects.end(), name) == m_bulletEffects.end()) {
        engine::Log::Warning("EffectBulletExplosionDummy: no effect '" + name + "' to show");
        return;
    }
    std::string error;
    if (!engine::AssetCatalog::Main().Instantiate(name, &transform(), &error))
        engine::Log::Warning("EffectBulletExplosionDummy: " + error);
}

}  // namespace game
