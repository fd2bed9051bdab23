#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/analytics_kit/QELTMessage.h"

namespace game::analytics {

/// The kit's own minimal message dialog: a queue of in-app messages shown one at a time over
/// a dimmed screen, with a main button and a close button, above an input blocker that catches
/// every touch meant for the game's interface. The game never shows it; the dialog is kept as
/// data — its layout in GUI units and its input step — so a drawing pass of any GUI can render
/// it. Held by shared pointer (QELTRemoteConfig owns it while messages are queued).
class QELTPopup : public std::enable_shared_from_this<QELTPopup> {
public:
    /// Name of the popup's hidden object where a GUI hosts it.
    static constexpr const char* OBJECT_NAME = "[QELT Popup]";
    /// GUI depth of the drawing pass (drawn above everything).
    static constexpr int GUI_DEPTH = -10000;
    /// Sorting order of the blocker's overlay canvas.
    static constexpr int BLOCKER_SORTING_ORDER = 32767;
    static constexpr int TITLE_FONT_SIZE = 20;
    static constexpr int BODY_FONT_SIZE = 16;
    static constexpr int BUTTON_FONT_SIZE = 18;
    static constexpr int CLOSE_FONT_SIZE = 20;
    /// Screen side (the shorter one) that the layout is designed for; larger screens scale up.
    static constexpr float REFERENCE_SIDE = 480;

    /// A rectangle in GUI units, origin top left.
    struct Rect {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
        bool operator==(const Rect&) const = default;
    };
    /// A colour, components 0..1.
    struct Color {
        float r = 0;
        float g = 0;
        float b = 0;
        float a = 0;
    };
    static constexpr Color BACKDROP_COLOR{0, 0, 0, 0.6f};
    static constexpr Color PANEL_COLOR{0.16f, 0.17f, 0.21f, 1};
    static constexpr Color BLOCKER_COLOR{0, 0, 0, 0};
    static constexpr Color TEXT_COLOR{1, 1, 1, 1};

    /// Where everything of the current message goes. Drawing scales the GUI by `scale`.
    struct Layout {
        float scale = 1;
        /// The screen in GUI units (screen size divided by scale).
        float width = 0;
        float height = 0;
        Rect backdrop;
        Rect panel;
        bool showTitle = false;
        Rect title;
        bool showBody = false;
        Rect body;
        Rect button;
        std::string buttonText;
        Rect close;
    };

    /// Height of a text drawn at a font size, bold or not, wrapped at a width (GUI units).
    using TextHeight = std::function<float(std::string_view text, int fontSize, bool bold, float width)>;

    /// Adds a message; shows it at once when nothing is shown.
    void Enqueue(QELTMessage message);
    /// Shows the next queued message (recording its impression), or closes the popup.
    void Next();
    /// Closes the current message: a click runs its action, otherwise it is dismissed.
    void Close(bool clicked);
    /// The input step of a drawing pass: the main button clicks; the close button or the
    /// Escape key dismisses. Nothing while no message is shown.
    void HandleInput(bool mainPressed, bool closePressed, bool escapePressed);

    /// The message shown, or null.
    const QELTMessage* Current() const { return m_current ? &*m_current : nullptr; }
    /// Messages waiting behind the current one.
    std::size_t Queued() const { return m_queue.size(); }
    /// Whether the input blocker exists.
    bool HasBlocker() const { return m_blocker; }

    /// The layout of the current message on a screen of the given size in pixels.
    Layout ComputeLayout(float screenWidth, float screenHeight,
                         const TextHeight& textHeight = EstimateTextHeight) const;
    /// A font-free estimate of a wrapped text's height: 0 for the empty text.
    static float EstimateTextHeight(std::string_view text, int fontSize, bool bold, float width);

private:
    std::deque<QELTMessage> m_queue;
    std::optional<QELTMessage> m_current;
    bool m_blocker = false;
};

}  // namespace game::analytics
