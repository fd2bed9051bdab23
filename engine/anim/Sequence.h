#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Tween.h"

namespace engine {

/// A timeline of tweens, intervals and callbacks played as one tween. Tweens handed to a
/// sequence leave the tween update and are driven by the sequence; their delay becomes their
/// start offset and endless loops inside a sequence play once. A nested tween reads its start
/// value when the sequence first reaches it.
///
/// Placement: Append puts an item at the current end; Join at the start of the last item
/// placed (tween, callback or interval); Insert at a given time; Prepend at the start, pushing
/// the rest later. Sequences are linear by default (SetEase eases the whole timeline).
/// Callbacks fire when the play head passes their time, in either direction.
class Sequence final : public Tween {
public:
    Sequence();
    ENGINE_TWEEN_CHAIN(Sequence)

    /// Adds `tween` at the end.
    Sequence& Append(Tween& tween);
    /// Adds `tween` at the start and moves everything else later by its length.
    Sequence& Prepend(Tween& tween);
    /// Adds `tween` at the start time of the last item placed.
    Sequence& Join(Tween& tween);
    /// Adds `tween` at `atPosition` seconds.
    Sequence& Insert(float atPosition, Tween& tween);
    /// Adds an empty stretch at the end.
    Sequence& AppendInterval(float seconds);
    /// Adds an empty stretch at the start.
    Sequence& PrependInterval(float seconds);
    /// Adds a callback at the end.
    Sequence& AppendCallback(Callback callback);
    /// Adds a callback at time 0.
    Sequence& PrependCallback(Callback callback);
    /// Adds a callback at `atPosition` seconds.
    Sequence& InsertCallback(float atPosition, Callback callback);

    /// Tweens and callbacks held.
    int ItemCount() const { return static_cast<int>(m_items.size()); }

protected:
    double LoopDuration() const override { return m_length; }
    void Render(int pass, double posFrom, double posTo, bool callbacks) override;

private:
    struct Item {
        std::unique_ptr<Tween> tween;
        Callback callback;
        double start = 0.0;
        double length = 0.0;
        int order = 0;
    };

    bool Adopt(Tween& tween, double at, bool prepend);
    void AddCallbackItem(double at, Callback callback);
    void Shift(double seconds);
    void Sort();
    double EffAt(int pass, double pos) const;
    // Plays the timeline from a to b (seconds), with callbacks.
    void ApplyRange(double a, double b, bool includeA);
    // Puts every nested tween at its state for `position` without callbacks.
    void Sync(double position);

    std::vector<Item> m_items;
    double m_length = 0.0;
    double m_lastInsert = 0.0;
    int m_nextOrder = 0;
    double m_lastEff = 0.0;
    bool m_fresh = true;  // at 0 by a jump: a callback at 0 is still to come
};

}  // namespace engine
