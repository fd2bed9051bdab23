/*
 * Drops items from OnDestroy, using m_stop as the one switch that prevents it. Awake, the quit
 * handlers and Stop set that switch, and Drop then places and pushes the copies one by one.
 */
#include "game/core/ItemExtension.h"

#include <cmath>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "game/core/GameController.h"

namespace game {

namespace {
constexpr float MIN_DIRECTION = 0.00001f;
}

void ItemExtension::Fields(engine::FieldVisitor& v) {
    v.Field("m_active", m_active);
    v.Field("m_value", m_value);
    v.Field("m_force", m_force);
    v.Field("m_item", m_item);
}

void ItemExtension::Awake() {
    GameController::quitEvent.Add(this, &ItemExtension::OnQuit);
    // An inactive component starts stopped, and a later Stop(false) can still turn the drop on.
    if (!m_active) m_stop = true;
}

void ItemExtension::OnQuit(QuitGameReason) { m_stop = true; }

void ItemExtension::OnApplicationQuit() { m_stop = true; }

void ItemExtension::OnDestroy() {
    GameController::quitEvent.Remove(this, &ItemExtension::OnQuit);
    // The items are created under the parent because this object is going away; without a parent
    // there is no drop.
    if (m_stop || !transform().parent()) return;
    Drop();
}

void ItemExtension::Drop() {
    engine::Transform* parent = transform().parent();
    engine::Vector3 origin = transform().position();
    for (int i = 0; i < m_value; ++i) {
        std::string error;
        engine::GameObject* item = engine::AssetCatalog::Main().Instantiate(m_item, parent, &error);
        if (!item) {
            engine::Log::Warning("ItemExtension on '" + gameObject().name + "' cannot drop '" + m_item + "': " + error);
            // Every copy uses the same address, so the first failure ends the loop.
            return;
        }
        engine::Vector2 point = engine::Random::insideUnitCircle();
        // Folding y upwards turns (0.3, -0.4) into (0.3, 0.4).
        engine::Vector2 offset{point.x, std::fabs(point.y)};
        item->transform().SetPosition({origin.x + offset.x, origin.y + offset.y, origin.z});
        if (auto* body = item->GetComponent<engine::Rigidbody2D>()) {
            // That offset normalizes to (0.6, 0.8), so a force of 1000 pushes with (600, 800). A
            // near-zero offset has no usable direction and gets no push.
            engine::Vector2 direction = offset.magnitude() > MIN_DIRECTION ? offset.normalized() : engine::Vector2{};
            body->AddForce(direction * static_cast<float>(m_force));
        }
    }
}

}  // namespace game
