#pragma once

#include <string>
#include <vector>

#include "MetaFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/frame/GameConstant.h"
#include "game/meta/MetaUi.h"
#include "game/meta/StoreListTab.h"
#include "game/meta/StoreTile.h"

namespace game_tests {

/// The store screens open on the shipped home: their lists built, tiles found by what they
/// stand for, buttons pressed, and each outcome of the video stand-in.
class StoreFixture : public MetaFixture {
protected:
    /// Opens a popup and lets its lists build (one tile a frame).
    void OpenAndBuild(game::PopupType type) {
        Open(type);
        m_harness->Frames(40);
    }
    /// Lets a list rebuild.
    void Rebuild() { m_harness->Frames(40); }

    /// A component under a popup's panel, shown or not.
    template <class T>
    T* Under(game::PopupType type, const std::string& path) const {
        engine::GameObject* popup = PopupObject(type);
        engine::Transform* t = popup ? popup->transform().Find("panel/" + path) : nullptr;
        return t ? t->GetComponent<T>() : nullptr;
    }
    /// The tile of a list standing for a skin, weapon or team.
    template <class Tile>
    static Tile* TileOf(const game::StoreListTab& tab, int key) {
        for (game::StoreTile* tile : tab.tiles())
            if (tile->key() == key) return static_cast<Tile*>(tile);
        return nullptr;
    }
    static std::vector<int> Keys(const game::StoreListTab& tab) {
        std::vector<int> keys;
        for (const game::StoreTile* tile : tab.tiles()) keys.push_back(tile->key());
        return keys;
    }
    /// Taps a tile (or a control) as the player does.
    static engine::PressResult Tap(game::StoreTile& tile) {
        return engine::EventSystem::PressObject(&tile.gameObject());
    }
    static engine::PressResult Tap(const engine::Ref<engine::GameObject>& control) {
        return engine::EventSystem::PressObject(control.Get());
    }
    static std::string PathOf(const engine::GameObject& object) {
        std::string path = object.name;
        for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
            path = t->gameObject().name + "/" + path;
        return path;
    }
    /// Which of the action row's buttons show: Select, Buy, Try, Ads (S B T A, '-' hidden).
    static std::string Row(const game::StoreListTab& tab) {
        auto mark = [](const engine::Ref<engine::GameObject>& button, char shown) {
            const engine::GameObject* b = button.Get();
            return b && b->activeSelf() ? shown : '-';
        };
        return {mark(tab.m_buttonSelect, 'S'), mark(tab.m_buttonBuy, 'B'), mark(tab.m_buttonTry, 'T'),
                mark(tab.m_buttonAds, 'A')};
    }
    static bool Usable(const engine::Ref<engine::GameObject>& object) {
        const engine::GameObject* o = object.Get();
        const auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
        return button && button->IsInteractable();
    }
    static std::string ChildText(const engine::Ref<engine::GameObject>& object, const char* child) {
        const engine::GameObject* o = object.Get();
        return o ? TextOf(PathOf(*o) + "/" + child) : "<none>";
    }

    /// The video on screen closes early: no reward.
    void CloseVideoEarly() {
        mediation->Displayed(UNIT);
        mediation->Hidden(UNIT);
        m_harness->Frames(game::AdsManager::RESUME_WAIT_FRAMES + 2);
        mediation->LoadSucceeds(UNIT);
    }
    /// The video cannot be shown.
    void VideoFailsToShow() {
        mediation->DisplayFails(UNIT);
        m_harness->Frames(game::AdsManager::RESUME_WAIT_FRAMES + 2);
        mediation->LoadSucceeds(UNIT);
    }

    static constexpr const char* STORE = "canvas/popups/popup-store/panel/";
    static constexpr const char* WEAPONS = "canvas/popups/popup-weapon/panel/";
    static constexpr const char* TEAMS = "canvas/popups/popup-team/panel/";
};

}  // namespace game_tests
