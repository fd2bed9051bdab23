/*
 * Shows the stored user id and turns typed digits into a jump to another level. Update edits the
 * text from the keyboard, and OkOnclick passes it through ParseLevel, saves the level and reloads
 * the scene. Nothing is saved unless the text parses and lies within the level list.
 */
#include "game/home/PopupCheat.h"

#include <cctype>
#include <charconv>

#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainModel.h"

namespace game {

void PopupCheat::Fields(engine::FieldVisitor& v) {
    v.Field("m_input", m_input);
    v.Field("m_userIdPropText", m_userIdPropText);
}

void PopupCheat::Awake() {
    Messages("ClipboardOnClick", &PopupCheat::ClipboardOnClick);
    Messages("OkOnclick", &PopupCheat::OkOnclick);
    Messages("CloseOnlick", &PopupCheat::CloseOnlick);
}

void PopupCheat::OnEnable() {
    // Read each time the panel is enabled, so an id stored since the last showing appears.
    if (engine::Text* label = m_userIdPropText.Get()) label->SetText(engine::SettingsStore::GetString(USER_ID_KEY, ""));
}

void PopupCheat::Update() {
    engine::Text* input = m_input.Get();
    if (!input) return;
    std::string text = input->text();
    for (int digit = 0; digit <= 9; ++digit) {
        // Relies on the digit key codes following one another: Alpha0 plus 7 is the 7 key and
        // appends '7'.
        const auto key = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + digit);
        if (engine::Input::GetKeyDown(key)) text += static_cast<char>('0' + digit);
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Backspace) && !text.empty()) text.pop_back();
    // The label is written only when a key changed the text.
    if (text != input->text()) input->SetText(text);
}

void PopupCheat::ClipboardOnClick() {
    if (engine::Text* label = m_userIdPropText.Get()) engine::Log::Info("PopupCheat: user id " + label->text());
}

bool PopupCheat::ParseLevel(std::string_view text, int levelCount, int& level) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // from_chars takes a leading minus but not a plus, so the plus is removed by hand: " +12 "
    // gives 12.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must use up the whole text, so "12a" fails, and a number too large for int is
    // reported through `ec`. `level` stays untouched on failure.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
    // With a count of 0, as when no level list is loaded, every number is refused.
    if (value < 0 || value >= levelCount) {
        engine::Log::Warning("PopupCheat: level " + std::to_string(value) + " is outside the level list (0 to " +
                             std::to_string(levelCount - 1) + "); refused");
        return false;
    }
    level = value;
    return true;
}

void PopupCheat::OkOnclick() {
    const engine::Text* input = m_input.Get();
    const LevelConfig* levels = LevelConfig::instance.Get();
    int level = 0;
    if (!input || !ParseLevel(input->text(), levels ? static_cast<int>(levels->levels.size()) : 0, level)) return;
    // The saved value is one below the typed number: 5 is saved as 4. It must be saved before the
    // reload, which builds the scene from it.
    MainModel::SaveMapLevel(level - 1);
    CloseOnlick();
    engine::SceneLoader::LoadScene(engine::Engine::ActiveScene().name());
}

void PopupCheat::CloseOnlick() { gameObject().SetActive(false); }

}  // namespace game
