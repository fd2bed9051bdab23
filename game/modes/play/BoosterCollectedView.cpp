/*
 * Keeps the HUD list of collected boosters in step with the run. Awake rebuilds the entries from
 * AutoFireModel's order, and the display event adds one more entry at a time after that. Both
 * paths read the count from the model and go through Add.
 */
#include "game/modes/play/BoosterCollectedView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/modes/play/ItemBoosterCollected.h"

namespace game {

void BoosterCollectedView::Fields(engine::FieldVisitor& v) {
    v.Field("m_itemSample", m_itemSample);
    v.Field("m_content", m_content);
}

void BoosterCollectedView::Awake() {
    AutoFireController::OnNewBoosterCollectedDisplay.Add(this, &BoosterCollectedView::OnNewBoosterCollectedDisplay);
    // An empty run hides the content here; the first event shows it again.
    const std::vector<BoosterType>& collected = AutoFireModel::quantityBoosterOrder;
    ShowContent(!collected.empty());
    for (BoosterType kind : collected) Add(kind, AutoFireModel::GetQuantityBooster(kind));
}

void BoosterCollectedView::OnDestroy() {
    AutoFireController::OnNewBoosterCollectedDisplay.Remove(this, &BoosterCollectedView::OnNewBoosterCollectedDisplay);
}

void BoosterCollectedView::OnNewBoosterCollectedDisplay(BoosterType boosterType) {
    ShowContent(true);
    // The count is read when the event arrives, so the model must be updated before the event is
    // raised. Add does not look for an existing entry: a repeated kind would get a second one.
    Add(boosterType, AutoFireModel::GetQuantityBooster(boosterType));
}

void BoosterCollectedView::Add(BoosterType boosterType, int quantity) {
    engine::GameObject* sample = m_itemSample.Get();
    if (!sample) return;
    engine::GameObject* made = engine::Instantiate(*sample, m_content.Get(), false);
    auto* item = made ? made->GetComponent<ItemBoosterCollected>() : nullptr;
    if (!item) return;
    // The sample is inactive and so is its clone, which has to be switched on to be seen.
    made->SetActive(true);
    item->Init(boosterType, quantity);
    m_items.emplace_back(*item);
}

void BoosterCollectedView::ShowContent(bool shown) {
    if (engine::Transform* content = m_content.Get()) content->gameObject().SetActive(shown);
}

}  // namespace game
