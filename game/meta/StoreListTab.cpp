/*
 * Builds a list of tiles over several frames and keeps track of the selected one. Enabling the tab
 * subscribes it and starts the build coroutine, which clears the old tiles, then makes, wires and
 * sets up one tile per frame. A tap goes through ItemOnclick, which moves the mark and the
 * selection before the derived class refreshes the action row. Disabling the tab stops the build
 * and unsubscribes.
 */
#include "game/meta/StoreListTab.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GameUtils.h"
#include "game/meta/MetaUi.h"
#include "game/meta/StoreTile.h"

namespace game {

namespace {

// A missing parent, child or Text component leaves everything as it is, which lets optional
// buttons stay unset.
void SetChildText(engine::GameObject* parent, const char* child, const std::string& value) {
    engine::Transform* t = parent ? parent->transform().Find(child) : nullptr;
    if (auto* text = t ? t->GetComponent<engine::Text>() : nullptr) text->SetText(value);
}

}  // namespace

void StoreListTab::Fields(engine::FieldVisitor& v) {
    v.Field("m_item", m_item);
    v.Field("m_content", m_content);
    v.Field("m_buttonSelect", m_buttonSelect);
    v.Field("m_buttonBuy", m_buttonBuy);
    v.Field("m_buttonTry", m_buttonTry);
    v.Field("m_buttonAds", m_buttonAds);
}

void StoreListTab::OnEnable() {
    Subscribe();
    Init();
}

void StoreListTab::OnDisable() {
    StopAllCoroutines();
    m_building = false;
    Unsubscribe();
}

void StoreListTab::Init() {
    StopAllCoroutines();
    // A stopped coroutine never reaches its own reset, so the flag is cleared here.
    m_building = false;
    if (gameObject().activeInHierarchy()) StartCoroutine(ICreateItem());
}

StoreTile* StoreListTab::selected() const { return m_selected.Get(); }

void StoreListTab::SetSelected(StoreTile* tile) { m_selected = tile; }

// Destroyed tiles can still be children of the content for a while, so those pending destruction
// are left out.
std::vector<StoreTile*> StoreListTab::tiles() const {
    std::vector<StoreTile*> found;
    engine::Transform* content = m_content.Get();
    if (!content) return found;
    for (int i = 0; i < content->childCount(); ++i)
        if (auto* tile = content->GetChild(i)->GetComponent<StoreTile>();
            tile && !tile->gameObject().isPendingDestroy())
            found.push_back(tile);
    return found;
}

void StoreListTab::Clear() {
    engine::Transform* content = m_content.Get();
    if (!content) return;
    // Runs from the last child to the first, so a child leaving the list can't shift the ones
    // still to be visited.
    for (int i = content->childCount() - 1; i >= 0; --i) {
        engine::GameObject& child = content->GetChild(i)->gameObject();
        // Gone from the list now: the layout and the next tiles no longer see it.
        child.SetActive(false);
        engine::Destroy(&child);
    }
}

engine::Routine StoreListTab::ICreateItem() {
    m_building = true;
    // The old tiles and the old selection stay in place until this wait is over.
    co_await engine::WaitFrames(1);
    Clear();
    m_selected = nullptr;
    BeginBuild();
    const engine::GameObject* item = m_item.Get();
    engine::Transform* content = m_content.Get();
    if (!item || !content) {
        engine::Log::Warning("StoreListTab: '" + gameObject().name + "' has no tile template or list");
        // This exit skips EndBuild, unlike the break in the loop below, which still reaches it.
        m_building = false;
        co_return;
    }
    const int count = RecordCount();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* made = engine::Instantiate(*item, content, false);
        StoreTile* tile = made ? made->GetComponent<StoreTile>() : nullptr;
        if (!tile) {
            engine::Log::Warning("StoreListTab: the tile template of '" + gameObject().name + "' has no tile");
            break;
        }
        made->SetActive(true);
        // A tap may come after the tab or the tile is gone, so the listener holds Refs and checks
        // both.
        engine::Ref<StoreListTab> self(*this);
        engine::Ref<StoreTile> tapped(*tile);
        if (auto* button = made->GetComponent<engine::Button>())
            button->onClick().AddListener([self, tapped] {
                StoreListTab* tab = self.Get();
                StoreTile* t = tapped.Get();
                if (tab && t) tab->ItemOnclick(*t);
            });
        WireTile(*tile);
        // InitTile comes first so that OnCurrentTile gets a tile whose record is already set.
        if (InitTile(*tile, i)) OnCurrentTile(*tile);
        co_await engine::WaitFrames(1);
    }
    // Cleared before EndBuild, so building() is already false inside it.
    m_building = false;
    EndBuild();
}

void StoreListTab::OnCurrentTile(StoreTile& tile) { m_selected = tile; }

void StoreListTab::ItemOnclick(StoreTile& tile) {
    MetaUi::Click();
    // The old mark goes first: when the selected tile is tapped again, both calls hit the same
    // tile and it must end up marked.
    if (StoreTile* previous = m_selected.Get()) previous->Focus(false);
    tile.Focus(true);
    OnTapped(tile);
    // Set before SelectItem, which reads the selected tile; OnTapped above still sees the previous
    // one.
    m_selected = tile;
    SelectItem();
}

void StoreListTab::SetAdsLabel(int coins) const {
    SetChildText(m_buttonAds.Get(), "text-coin-ads", GameUtils::CoinToString(coins));
}

void StoreListTab::SetBuy(int price, bool usable, const std::string& grayMaterial) const {
    engine::GameObject* buy = m_buttonBuy.Get();
    if (!buy) return;
    SetChildText(buy, "text-price", GameUtils::CoinToString(price));
    if (auto* button = buy->GetComponent<engine::Button>()) button->SetInteractable(usable);
    // An empty material name is passed for a usable button, replacing a gray one set for an
    // earlier tile.
    if (auto* image = buy->GetComponent<engine::Image>()) image->SetMaterial(usable ? "" : grayMaterial);
}

}  // namespace game
