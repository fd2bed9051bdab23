#pragma once

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/core/ObjectBase.h"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine

namespace game {

/// The loot chest: falls until it lands, is shot open like a monster and releases its loot: a
/// coin fountain, a throw of weapon shards, or a skin that the player picks up. The fountain is a
/// component of the monsters' coin drops on the chest's object; the chest asks for it through
/// dropCoinsEvent.
///
/// Its hit points and bar are the damageable base's; its hurt reaction is a one-frame wait and
/// its death tells the challenge mode nothing. It opens at 0 hit points also without a bar. A
/// skin chest never unlocks a skin the player owns already (it is still selected).
class ObjectChest final : public ObjectBase {
    ENGINE_COMPONENT(ObjectChest)

    enum class TypeChest { Coin = 0, Skin = 1, Shard = 2 };
    friend engine::EnumNameTable EnumNamesOf(TypeChest) {
        static constexpr engine::EnumName names[] = {
            {"Coin", TypeChest::Coin}, {"Skin", TypeChest::Skin}, {"Shard", TypeChest::Shard}};
        return {names};
    }

    /// Seconds from the death to the loot step, and from the release to the chest's end.
    static constexpr float OPEN_DELAY = 0.9f;
    static constexpr float END_DELAY = 2.5f;
    /// Push of each thrown shard, and the seconds after which it collects itself.
    static constexpr float SHARD_FORCE = 30.0f;
    static constexpr float SHARD_TIME = 2.0f;
    static constexpr float SKIN_SHOW_TIME = 0.25f;

    /// What the chest holds: coins, shards or a skin.
    TypeChest m_typeChest = TypeChest::Coin;
    /// The skin a skin chest gives (a skin id).
    int m_skin = 1;
    /// Coins of a coin chest, or shard pick-ups of a shard chest.
    int m_quantity = 100;
    /// Coins per pick-up of the fountain.
    int m_pieceCoin = 100;
    /// Hits of damage the chest takes before it opens (health points).
    int m_health = 100;
    /// Seconds between the start of the loot step and the release.
    float timeDelay = 0.2f;
    /// The chest's body, made static once it opens.
    engine::Ref<engine::Rigidbody2D> m_rigidbody2D;
    /// The chest's box, a trigger once it opens.
    engine::Ref<engine::BoxCollider2D> m_boxCollider;
    /// A coin template (loaded, read by nothing yet).
    engine::Ref<engine::GameObject> m_coinTemplate;
    /// The skin display of a skin chest, hidden until opened.
    engine::Ref<engine::GameObject> m_objectSkin;
    /// The shard pick-up a shard chest throws.
    engine::Ref<engine::GameObject> m_objectShard;
    /// The sound played as it opens (a clip name).
    std::string m_audioOpen;
    /// Hit points left, as after the last hit.
    int currentHealth = 100;
    bool m_opened = false;
    /// Landed.
    bool m_isTrigger = false;
    /// Raised by a coin chest's loot step with its coins and the coins per pick-up; the coin
    /// fountain on the chest answers it.
    engine::Event<int, int> dropCoinsEvent;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// A hit of `damage`; at 0 hit points the chest opens.
    void Hurt(int damage) override;
    void Dead() override;
    engine::Routine IHurt() override;
    /// Unlocks the skin for nothing unless it is owned already, then selects it.
    static void GrantSkin(int skin);
    /// Where a shard goes for a random point v inside the unit circle: mirrored into the upper
    /// half; and the push it gets (zero for a v too short to have a direction).
    static engine::Vector2 ShardOffset(engine::Vector2 v);
    static engine::Vector2 ShardForce(engine::Vector2 v);

private:
    engine::Routine ILoot();
    engine::Routine IShowSkin();
    void ThrowShards();
    /// The skin has been taken.
    bool m_taken = false;
};

}  // namespace game
