#pragma once

#include "game/frame/CoinWeaponConfig.h"
#include "game/meta/StoreTile.h"

namespace game {

/// A tile of the coin weapons: the weapon's picture (greyed until owned), the lock of its
/// unlock order, and until owned its collection board ("pieces/needed", green once enough
/// are gathered). A weapon whose pieces are all gathered and whose order allows it shows its
/// ready dot and the Get button that assembles it. Every weapon change refreshes the other
/// tiles.
class StoreCoinWeaponItem : public StoreTile {
    ENGINE_COMPONENT(StoreCoinWeaponItem)

public:
    static constexpr const char* FORMAT_COLLECTION = "<color={0}>{1}</color>/{2}";
    static constexpr const char* COLOR_COLLECTION = "green";
    static constexpr const char* COLOR_NOT_COLLECTION = "red";
    static constexpr float GET_HIDE_SECONDS = 0.25f;

    /// The dot of a weapon whose pieces are complete.
    engine::Ref<engine::GameObject> m_notice;
    /// The get button of a weapon whose pieces are complete.
    engine::Ref<engine::GameObject> m_buttonGet;
    /// The piece counter's board, shown while pieces are still missing.
    engine::Ref<engine::GameObject> m_boardCollection;
    /// The piece counter (pieces held of those needed).
    engine::Ref<engine::Text> m_textCollection;
    /// The lock of a weapon whose pieces cannot be collected yet.
    engine::Ref<engine::GameObject> m_lockIcon;
    CoinWeaponConfig config;
    /// The unlock order allows the weapon.
    bool canCollection = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    int key() const override { return config.skin; }

    void Init(const CoinWeaponConfig& record, bool selected, bool unlock);
    /// The weapon can be assembled now: not owned, a collection to gather, all its pieces and
    /// its order allowing it.
    bool IsCollection() const;
    /// The Get button shrinks away.
    void GetCollection();
    void Unlock() override;
    /// Another weapon was bought, selected or tried: this tile is set up again.
    void OnUnlock(int weapon);

    /// The collection text: the pieces in `colour`, then "/" and the pieces needed.
    static std::string CollectionText(bool ready, int pieces, int needed);
};

}  // namespace game
