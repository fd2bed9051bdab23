#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// A number on a text that counts up or down to each new value in whole steps: the popups'
/// coin, heart and piece displays (a piece display reads "value/total"). It keeps the value it shows and its running
/// count, which ends with it (or with the text).
class CountingText {
public:
    using Format = std::function<std::string(int)>;

    CountingText() = default;
    CountingText(const CountingText&) = delete;
    CountingText& operator=(const CountingText&) = delete;
    ~CountingText() { Stop(); }

    /// The text written and how a value reads (plain digits without a format); counts run on
    /// real time when `realTime`.
    void Attach(engine::Ref<engine::Text> text, Format format, bool realTime);
    /// Stops any count and shows `value` at once.
    void Set(int value);
    /// Stops any count; counts from the shown value to `value` over `seconds`, writing every
    /// step (at once when it is shown already).
    void CountTo(int value, float seconds);
    /// Stops the running count where it is.
    void Stop();
    /// Shows the value out of a total ("3/14") from now on.
    void SetTotal(int total) { m_total = total; }
    int shown() const { return m_shown; }

private:
    void Write() const;

    engine::Ref<engine::Text> m_text;
    Format m_format;
    bool m_realTime = false;
    int m_shown = 0;
    std::optional<int> m_total;
    engine::Ref<engine::Tween> m_count;
};

}  // namespace game
