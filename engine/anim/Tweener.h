#pragma once

#include <functional>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenTraits.h"

namespace engine {

/// A tween of one value of type T (float, int, Vector2, Vector3 or Color) through a getter and a
/// setter. The start value is read from the getter when the tween first moves (after its delay);
/// each update writes start + (end - start) * ease(progress) through the setter. While the
/// tween's target (SetTarget) is destroyed, the getter and setter are no longer called.
template <class T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    /// Blend of start and end at eased progress t (t may leave [0, 1] with back / elastic eases).
    using Interpolator = std::function<T(const T& start, const T& end, float t)>;
    /// Adjusts start and end once the start is known.
    using StartupAdjust = std::function<void(T& start, T& end)>;

    Tweener(Getter getter, Setter setter, T endValue, float duration)
        : m_getter(std::move(getter)),
          m_setter(std::move(setter)),
          m_endSetting(endValue),
          m_end(endValue),
          m_duration(duration > 0.0f ? duration : 0.0f) {}

    ENGINE_TWEEN_CHAIN(Tweener)

    /// Rounds written values to whole units.
    Tweener& SetSnapping(bool snapping = true) {
        m_snapping = snapping;
        return *this;
    }
    /// Replaces the straight blend (jumps use it).
    Tweener& SetInterpolator(Interpolator interpolator) {
        m_interpolator = std::move(interpolator);
        return *this;
    }
    /// Runs once the start value is known, before the first write (rotations use it).
    Tweener& SetStartupAdjust(StartupAdjust adjust) {
        m_adjust = std::move(adjust);
        return *this;
    }

    /// The start value (valid once the tween has started).
    const T& startValue() const { return m_start; }
    /// The end value (after relative / adjust rules once started).
    const T& endValue() const { return m_end; }

protected:
    void Startup() override {
        if (!TargetAlive() || !m_getter) return;
        m_start = m_getter();
        m_end = m_relative ? TweenTraits<T>::Add(m_start, m_endSetting) : m_endSetting;
        if (m_adjust) m_adjust(m_start, m_end);
    }

    double LoopDuration() const override { return m_duration; }

    void Render(int pass, double /*posFrom*/, double posTo, bool /*callbacks*/) override {
        if (!TargetAlive() || !m_setter) return;
        float progress = m_duration > 0.0f ? static_cast<float>(posTo / m_duration) : (atEnd() ? 1.0f : 0.0f);
        if (loopType() == LoopType::Yoyo && (pass & 1)) progress = 1.0f - progress;
        float eased = EaseValue(progress);
        T from = m_start;
        T to = m_end;
        if (loopType() == LoopType::Incremental && pass > 0) {
            T offset = TweenTraits<T>::Times(TweenTraits<T>::Sub(m_end, m_start), pass);
            from = TweenTraits<T>::Add(from, offset);
            to = TweenTraits<T>::Add(to, offset);
        }
        T value = m_interpolator ? m_interpolator(from, to, eased) : TweenTraits<T>::Blend(from, to, eased);
        if (m_snapping) value = TweenTraits<T>::Snap(value);
        m_setter(value);
    }

private:
    Getter m_getter;
    Setter m_setter;
    T m_endSetting;
    T m_start{};
    T m_end;
    float m_duration;
    bool m_snapping = false;
    Interpolator m_interpolator;
    StartupAdjust m_adjust;
};

}  // namespace engine
