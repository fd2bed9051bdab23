#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// The home screen's hidden developer panel, opened by the popup manager's hidden tap
/// sequence: it shows the stored user id and jumps the main map to a typed level, then rebuilds
/// the home screen. It exists only in builds made with GAME_DEVELOPER_TOOLS; elsewhere the
/// popup manager removes it. A level outside the level list is refused (logged), since the rest
/// of the game expects a level it can load.
///
/// The desktop has no text field: while the panel is up, the digit keys and Backspace edit the
/// level text.
class PopupCheat : public engine::Behaviour {
    ENGINE_COMPONENT(PopupCheat)

public:
    /// The stored user id it shows.
    static constexpr const char* USER_ID_KEY = "FIREBASE_UID";
    /// Whether this build has developer tools.
    static constexpr bool AVAILABLE_IN_BUILD =
#ifdef GAME_DEVELOPER_TOOLS
        true;
#else
        false;
#endif
    /// True in builds with developer tools; tests may switch it.
    static inline bool s_available = AVAILABLE_IN_BUILD;
    static bool Available() { return s_available; }

    /// Where the level number is typed.
    engine::Ref<engine::Text> m_input;
    /// Shows the stored user id.
    engine::Ref<engine::Text> m_userIdPropText;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    /// No clipboard on this desktop: the id is written to the log instead.
    void ClipboardOnClick();
    /// Jumps to the typed level: stores it, closes the panel and reloads the active scene.
    /// Text that is no whole number, or a level outside the level list, changes nothing.
    void OkOnclick();
    /// Hides the panel (the name is spelled so in the scene's bindings).
    void CloseOnlick();

    /// The typed level when it is a whole number within the level list of `levelCount` levels.
    static bool ParseLevel(std::string_view text, int levelCount, int& level);
};

}  // namespace game
