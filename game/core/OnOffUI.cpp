/*
 * Toggles the HUD through its canvas group's alpha, with the stored setting as the only record of
 * the state: Start applies it and Update flips it.
 */
#include "game/core/OnOffUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void OnOffUI::Fields(engine::FieldVisitor& v) { v.Field("m_canvasGroup", m_canvasGroup); }

void OnOffUI::Start() {
    if (engine::CanvasGroup* group = m_canvasGroup.Get()) {
        group->SetAlpha(static_cast<float>(engine::SettingsStore::GetInt(KEY_UI_SHOW, 1)));
    }
}

void OnOffUI::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::F2)) return;
    // Read from the store rather than the alpha, so the setting flips even without a group.
    const bool shown = engine::SettingsStore::GetInt(KEY_UI_SHOW, 1) == 1;
    if (engine::CanvasGroup* group = m_canvasGroup.Get()) group->SetAlpha(shown ? 0.0f : 1.0f);
    engine::SettingsStore::SetInt(KEY_UI_SHOW, shown ? 0 : 1);
}

}  // namespace game
