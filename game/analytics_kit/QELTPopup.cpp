/*
 * Runs the message queue and computes the dialog's geometry. Enqueue and Close lead to Next, which
 * moves the front of the queue into m_current and reports it to QELTRemoteConfig, or reports the
 * popup closed when nothing waits. ComputeLayout changes no state and works from m_current alone.
 */
#include "game/analytics_kit/QELTPopup.h"

#include <algorithm>
#include <cmath>

#include "game/analytics_kit/QELTRemoteConfig.h"
#include "game/analytics_kit/QELTText.h"

namespace game::analytics {

namespace {

constexpr float PANEL_WIDTH_SHARE = 0.85f;
constexpr float MAX_PANEL_WIDTH = 420;
constexpr float SIDE_MARGIN = 20;
constexpr float TOP_MARGIN = 24;
constexpr float TITLE_GAP = 12;
constexpr float BODY_GAP = 20;
constexpr float BUTTON_HEIGHT = 48;
constexpr float BOTTOM_MARGIN = 20;
constexpr float CLOSE_SIZE = 36;
constexpr float CLOSE_INSET = 4;

}  // namespace

void QELTPopup::Enqueue(QELTMessage message) {
    m_queue.push_back(std::move(message));
    if (!m_current) {
        Next();
    }
}

void QELTPopup::Next() {
    // PopupClosed drops the configuration's shared pointer, which may be the last one; this
    // reference keeps the object alive until the method returns.
    std::shared_ptr<QELTPopup> keepAlive = weak_from_this().lock();
    if (m_queue.empty()) {
        m_current.reset();
        m_blocker = false;
        QELTRemoteConfig::PopupClosed();
        return;
    }
    m_current = std::move(m_queue.front());
    m_queue.pop_front();
    m_blocker = true;
    QELTRemoteConfig::MessageShown(*m_current);
}

void QELTPopup::Close(bool clicked) {
    if (!m_current) {
        return;
    }
    std::shared_ptr<QELTPopup> keepAlive = weak_from_this().lock();
    // The message is moved out first because m_current is emptied before the click or dismissal is
    // reported, and the report still needs its contents.
    QELTMessage message = std::move(*m_current);
    m_current.reset();
    if (clicked) {
        QELTRemoteConfig::MessageClicked(message);
    } else {
        QELTRemoteConfig::MessageDismissed(message);
    }
    Next();
}

void QELTPopup::HandleInput(bool mainPressed, bool closePressed, bool escapePressed) {
    if (!m_current) {
        return;
    }
    // The main button wins when several inputs arrive in the same step.
    if (mainPressed) {
        Close(true);
    } else if (closePressed || escapePressed) {
        Close(false);
    }
}

float QELTPopup::EstimateTextHeight(std::string_view text, int fontSize, bool bold, float width) {
    if (text.empty() || width <= 0) {
        return 0;
    }
    // Estimates from average glyph widths. Size 16 regular gives 8.8 units a character and 20 a
    // line, so at width 380 a line holds 43 characters, and 100 characters take 3 lines, 60 units.
    const float charWidth = static_cast<float>(fontSize) * (bold ? 0.6f : 0.55f);
    const float lineHeight = std::ceil(static_cast<float>(fontSize) * 1.25f);
    // At least one character per line, which keeps the division below valid for very narrow
    // widths.
    const auto perLine = std::max<std::size_t>(1, static_cast<std::size_t>(width / charWidth));
    std::size_t lines = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t newline = text.find('\n', pos);
        std::string_view paragraph =
            text.substr(pos, newline == std::string_view::npos ? std::string_view::npos : newline - pos);
        std::size_t chars = 0;
        for (std::size_t i = 0; i < paragraph.size();) {
            // Decode advances i itself, so characters are counted rather than bytes.
            QELTText::Decode(paragraph, i);
            ++chars;
        }
        // Rounds up, and counts an empty paragraph as one line; "a\n" therefore measures two
        // lines.
        lines += std::max<std::size_t>(1, (chars + perLine - 1) / perLine);
        if (newline == std::string_view::npos) {
            break;
        }
        pos = newline + 1;
    }
    return static_cast<float>(lines) * lineHeight;
}

QELTPopup::Layout QELTPopup::ComputeLayout(float screenWidth, float screenHeight, const TextHeight& textHeight) const {
    Layout layout;
    if (!m_current) {
        return layout;
    }
    // A 1080 by 1920 screen gives scale 2.25 and a layout 480 units wide, so the panel is 408 and
    // its content 368. A shorter side below 480 keeps scale 1, and the panel narrows instead.
    layout.scale = std::max(1.0f, std::min(screenWidth, screenHeight) / REFERENCE_SIDE);
    layout.width = screenWidth / layout.scale;
    layout.height = screenHeight / layout.scale;

    const float pw = std::min(PANEL_WIDTH_SHARE * layout.width, MAX_PANEL_WIDTH);
    const float cw = pw - 2 * SIDE_MARGIN;
    // An empty function falls back to the estimate.
    const TextHeight& measure = textHeight ? textHeight : TextHeight(EstimateTextHeight);
    const float th = m_current->Title.empty() ? 0 : measure(m_current->Title, TITLE_FONT_SIZE, true, cw);
    const float bh = m_current->Body.empty() ? 0 : measure(m_current->Body, BODY_FONT_SIZE, false, cw);
    // The gap below the title is counted even without a title, as the dialog always did.
    const float ph = th + TOP_MARGIN + TITLE_GAP + bh + BODY_GAP + BUTTON_HEIGHT + BOTTOM_MARGIN;
    const float x = (layout.width - pw) / 2;
    const float y = (layout.height - ph) / 2;

    layout.backdrop = {0, 0, layout.width, layout.height};
    layout.panel = {x, y, pw, ph};
    layout.showTitle = th > 0;
    layout.title = {x + SIDE_MARGIN, y + TOP_MARGIN, cw, th};
    layout.showBody = bh > 0;
    layout.body = {x + SIDE_MARGIN, layout.showTitle ? y + TOP_MARGIN + th + TITLE_GAP : y + TOP_MARGIN, cw, bh};
    // Placed from the panel's bottom edge, so its position does not depend on whether a title is
    // shown.
    layout.button = {x + SIDE_MARGIN, y + ph - BUTTON_HEIGHT - BOTTOM_MARGIN, cw, BUTTON_HEIGHT};
    layout.buttonText = m_current->Button.empty() ? "OK" : m_current->Button;
    layout.close = {x + pw - CLOSE_SIZE - CLOSE_INSET, y + CLOSE_INSET, CLOSE_SIZE, CLOSE_SIZE};
    return layout;
}

}  // namespace game::analytics
