/*
 * Plays a list of tweens and callbacks, sorted by start time, as one tween. The placing calls go
 * through Adopt or AddCallbackItem, which set an item's start, stretch m_length and sort again. In
 * play, Render turns a pass and position into an eased position through EffAt, then either jumps
 * there silently with Sync or plays the stretch with ApplyRange. Both leave m_lastEff at the
 * position reached, and the next Render continues from it.
 */
#include "engine/anim/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TweenManager.h"
#include "engine/platform/Log.h"

namespace engine {

Sequence::Sequence() { m_ease = Ease::Linear; }

bool Sequence::Adopt(Tween& tween, double at, bool prepend) {
    if (&tween == this) {
        Log::Error("Sequence: a sequence cannot contain itself");
        return false;
    }
    if (tween.IsNested() || !tween.IsActive()) {
        Log::Warning("Sequence: the tween is already in a sequence or killed; not added");
        return false;
    }
    // Release hands over ownership, so from here `owned` keeps `tween` alive; a null result means
    // the manager did not hold it, and nothing has been changed yet.
    std::unique_ptr<Tween> owned = TweenManager::Instance().Release(tween);
    if (!owned) {
        Log::Warning("Sequence: the tween is not a running top-level tween; not added");
        return false;
    }
    // The delay moves into the item's start and is cleared on the tween, otherwise it would be
    // waited for twice. Appending a tween with delay 0.5 and length 2 to a sequence of length 3
    // gives start 3.5 and a new length of 5.5.
    double offset = tween.m_delay;
    tween.m_delay = 0.0f;
    tween.m_elapsedDelay = 0.0f;
    tween.m_delayDone = true;
    if (tween.m_loops < 0) {
        Log::Warning("Sequence: endless loops are not possible inside a sequence; the tween plays once");
        tween.m_loops = 1;
    }
    // Reaching its end must not kill a nested tween, since a later pass or backward play moves it
    // again.
    tween.m_autoKill = false;
    tween.m_parent = this;
    tween.m_playing = true;
    Item item;
    item.length = tween.FullDuration();
    // Everything already placed makes room for the delay as well as the tween: with delay 0.5 and
    // length 2 the others move by 2.5 and the new item starts at 0.5.
    if (prepend) {
        Shift(offset + item.length);
        at = 0.0;
    }
    item.start = at + offset;
    item.order = m_nextOrder++;
    item.tween = std::move(owned);
    m_lastInsert = item.start;
    m_length = std::max(m_length, item.start + item.length);
    m_items.push_back(std::move(item));
    Sort();
    return true;
}

void Sequence::AddCallbackItem(double at, Callback callback) {
    Item item;
    item.callback = std::move(callback);
    item.start = std::max(at, 0.0);
    item.order = m_nextOrder++;
    m_lastInsert = item.start;
    // A callback past the end lengthens the sequence, so the play head can reach it.
    m_length = std::max(m_length, item.start);
    m_items.push_back(std::move(item));
    Sort();
}

void Sequence::Shift(double seconds) {
    for (Item& item : m_items) item.start += seconds;
    m_length += seconds;
}

void Sequence::Sort() {
    std::stable_sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        // Items with equal starts keep the order in which they were added.
        return a.start != b.start ? a.start < b.start : a.order < b.order;
    });
}

Sequence& Sequence::Append(Tween& tween) {
    Adopt(tween, m_length, false);
    return *this;
}

Sequence& Sequence::Prepend(Tween& tween) {
    Adopt(tween, 0.0, true);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    Adopt(tween, m_lastInsert, false);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, Tween& tween) {
    Adopt(tween, std::max(static_cast<double>(atPosition), 0.0), false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // No item is stored for a gap, but its start is remembered: after a 2 second interval on a
    // length of 3, Join places at 3 and Append at 5.
    m_lastInsert = m_length;
    m_length += std::max(static_cast<double>(seconds), 0.0);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    Shift(std::max(static_cast<double>(seconds), 0.0));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    AddCallbackItem(m_length, std::move(callback));
    return *this;
}

Sequence& Sequence::PrependCallback(Callback callback) {
    AddCallbackItem(0.0, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, Callback callback) {
    AddCallbackItem(atPosition, std::move(callback));
    return *this;
}

double Sequence::EffAt(int pass, double pos) const {
    // An empty sequence has no length to divide by.
    if (m_length <= 0.0) return 0.0;
    float progress = static_cast<float>(pos / m_length);
    // Odd yoyo passes run backwards: with length 4 and linear ease, position 1 of pass 1 gives
    // progress 0.75 and so 3 seconds.
    if (loopType() == LoopType::Yoyo && (pass & 1)) progress = 1.0f - progress;
    // The clamp keeps eases that overshoot inside the timeline.
    float eased = std::clamp(EaseValue(progress), 0.0f, 1.0f);
    return eased * m_length;
}

void Sequence::Render(int pass, double posFrom, double posTo, bool callbacks) {
    double effTo = EffAt(pass, posTo);
    if (!callbacks) {
        Sync(effTo);
        return;
    }
    double effFrom = EffAt(pass, posFrom);
    // When this step does not start where the last one ended, the items are first moved there
    // without callbacks. A pass that ended at 4 and restarts at 0 is rewound this way, which also
    // sets m_fresh so that callbacks at 0 fire again.
    if (std::abs(effFrom - m_lastEff) > 1e-9) Sync(effFrom);
    ApplyRange(m_lastEff, effTo, m_fresh);
    m_lastEff = effTo;
    m_fresh = false;
}

void Sequence::ApplyRange(double a, double b, bool includeA) {
    if (b >= a) {
        for (size_t i = 0; i < m_items.size(); ++i) {
            Item& item = m_items[i];
            if (!item.tween) {
                double c = item.start;
                // Forward play covers (a, b], and backward play below covers [b, a). A callback at
                // the turning point of a yoyo at 4 therefore fires on arrival and not again on
                // leaving.
                if ((c > a || (includeA && c >= a)) && c <= b && item.callback) item.callback();
            } else if (item.length <= 0.0) {
                // For a tween without length the clamp below would give 0 at any time, so it gets
                // 1 once its start is reached and 0 before that.
                item.tween->NestedMoveTo(item.start <= b ? 1.0 : 0.0, true);
            } else {
                item.tween->NestedMoveTo(std::clamp(b - item.start, 0.0, item.length), true);
            }
            // A callback may kill this sequence, and the remaining items are then left alone.
            if (m_killed) return;
        }
    } else {
        // Going back visits the items in reverse, so where two tweens write the same value the
        // earlier one has the last word.
        for (size_t i = m_items.size(); i-- > 0;) {
            Item& item = m_items[i];
            if (!item.tween) {
                double c = item.start;
                if (c >= b && c < a && item.callback) item.callback();
            } else if (item.length <= 0.0) {
                item.tween->NestedMoveTo(item.start < b ? 1.0 : 0.0, true);
            } else {
                item.tween->NestedMoveTo(std::clamp(b - item.start, 0.0, item.length), true);
            }
            if (m_killed) return;
        }
    }
}

void Sequence::Sync(double position) {
    auto place = [position](Item& item) {
        if (!item.tween) return;
        if (item.length <= 0.0)
            item.tween->NestedMoveTo(item.start <= position ? 1.0 : 0.0, false);
        else
            item.tween->NestedMoveTo(std::clamp(position - item.start, 0.0, item.length), false);
    };
    if (position < m_lastEff) {
        for (size_t i = m_items.size(); i-- > 0;) place(m_items[i]);
    } else {
        for (Item& item : m_items) place(item);
    }
    m_lastEff = position;
    // Landing at 0 leaves the callbacks there still to fire, so the next ApplyRange includes its
    // start.
    m_fresh = position <= 0.0;
}

}  // namespace engine
