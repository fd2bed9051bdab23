#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Image.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/PopupType.h"
#include "game/frame/SceneQueries.h"
#include "game/home/HomeFixture.h"

namespace game_tests {

/// The shipped home scene open, for the meta popups: opening one, the objects and texts under
/// it, the stored settings.
class MetaFixture : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        OpenHomeAndWait();
    }

    /// Asks the popup manager for a popup and lets it settle.
    void Open(game::PopupType type) {
        game::MainController::OpenPopup(type);
        m_harness->Step(0.3);
    }
    /// The popup object of a type (shown or not).
    engine::GameObject* PopupObject(game::PopupType type) const { return popups->PopupOf(type); }
    template <class T>
    T* Popup(game::PopupType type) const {
        engine::GameObject* object = PopupObject(type);
        return object ? object->GetComponent<T>() : nullptr;
    }
    bool Showing(game::PopupType type) const { return Shown(PopupObject(type)); }
    static std::string SpriteOf(const std::string& path) {
        engine::GameObject* object = Object(path);
        auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
        return image ? image->sprite() : "<no image at " + path + ">";
    }
    static std::string Stored(const char* key) { return engine::SettingsStore::GetString(key, "<none>"); }
    static int StoredInt(const char* key) { return engine::SettingsStore::GetInt(key, -999); }

    /// The player owns these weapons (and nothing more).
    static void Own(std::vector<int> weapons) { game::MainModel::unlockWeapons = std::move(weapons); }
    /// Every weapon of the store's coin-weapon list and of `more`.
    static void OwnEveryCoinWeapon(std::vector<int> more = {}) {
        std::vector<int> owned = std::move(more);
        for (const auto& weapon : game::MainModel::storeConfig.coin_weapons) owned.push_back(weapon.skin);
        Own(owned);
    }
};

}  // namespace game_tests
