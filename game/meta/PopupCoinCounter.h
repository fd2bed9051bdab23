#pragma once

#include "engine/core/Ref.h"
#include "game/meta/CountingText.h"

namespace engine {
class Text;
}

namespace game {

/// The coin total of the store, weapons and team popups. While the popup shows, a change of the
/// total is written at once and the home screen's coin fly-in is counted up to in a second.
class PopupCoinCounter {
public:
    static constexpr float COUNT_SECONDS = 1.0f;

    PopupCoinCounter() = default;
    PopupCoinCounter(const PopupCoinCounter&) = delete;
    PopupCoinCounter& operator=(const PopupCoinCounter&) = delete;
    ~PopupCoinCounter() { Hide(); }

    /// The popup shows: the handlers are added and the total is written.
    void Show(engine::Ref<engine::Text> text);
    /// The popup hides: the handlers go and a running count stops.
    void Hide();
    /// The value on the text.
    int shown() const { return m_text.shown(); }

private:
    void OnUpdateCoin(int total);
    void OnUpdateFakeCoin(int shownTotal);

    CountingText m_text;
    bool m_listening = false;
};

}  // namespace game
