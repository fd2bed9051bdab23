/*
 * Reads a loosely typed value as the type a caller asks for: each reader probes the variant and
 * gives a fallback or a shared empty object on a mismatch. Integers widen to double, but a double
 * never becomes an integer. References returned for text, list and map point into the value, so
 * they last no longer than it does.
 */
#include "game/analytics_kit/QELTValue.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace game::analytics {

QELTValue::QELTValue(float f) {
    if (!std::isfinite(f)) {
        m_data = static_cast<double>(f);
        return;
    }
    // For 0.1f the buffer holds "0.1", which reads back as the double 0.1; a plain cast would give
    // 0.10000000149.
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof(buffer), f);
    double nearest = 0;
    std::from_chars(buffer, written.ptr, nearest);
    m_data = nearest;
}

bool QELTValue::AsBool(bool fallback) const {
    const bool* b = std::get_if<bool>(&m_data);
    return b ? *b : fallback;
}

std::int64_t QELTValue::AsInt(std::int64_t fallback) const {
    if (const std::int64_t* i = std::get_if<std::int64_t>(&m_data)) {
        return *i;
    }
    // The constructor stores only values above the signed range here, so the maximum is the
    // nearest answer.
    if (std::get_if<std::uint64_t>(&m_data)) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return fallback;
}

std::uint64_t QELTValue::AsUInt() const {
    if (const std::uint64_t* u = std::get_if<std::uint64_t>(&m_data)) {
        return *u;
    }
    std::int64_t i = AsInt();
    return i < 0 ? 0 : static_cast<std::uint64_t>(i);
}

double QELTValue::AsDouble(double fallback) const {
    if (const double* d = std::get_if<double>(&m_data)) {
        return *d;
    }
    if (const std::int64_t* i = std::get_if<std::int64_t>(&m_data)) {
        return static_cast<double>(*i);
    }
    if (const std::uint64_t* u = std::get_if<std::uint64_t>(&m_data)) {
        return static_cast<double>(*u);
    }
    return fallback;
}

const std::string& QELTValue::AsString() const {
    static const std::string EMPTY;
    const std::string* s = std::get_if<std::string>(&m_data);
    return s ? *s : EMPTY;
}

const QELTList& QELTValue::AsList() const {
    static const QELTList EMPTY;
    const QELTList* l = std::get_if<QELTList>(&m_data);
    return l ? *l : EMPTY;
}

const QELTMap& QELTValue::AsMap() const {
    static const QELTMap EMPTY;
    const QELTMap* m = std::get_if<QELTMap>(&m_data);
    return m ? *m : EMPTY;
}

}  // namespace game::analytics
