#pragma once

#include <cstdint>
#include <string>

namespace test_support {

/// Damaged copies of a text for the tests that feed readers broken input: the same copies on
/// every run for one seed (a xorshift generator), so a failure can be repeated.
class TextDamage {
public:
    explicit TextDamage(uint32_t seed) : m_state(seed) {}

    /// A copy of `text` with `changes` bytes replaced by arbitrary 7-bit ones, then cut at an
    /// arbitrary length when `cut`.
    std::string Copy(const std::string& text, int changes, bool cut) {
        std::string damaged = text;
        for (int k = 0; k < changes; ++k) damaged[Next() % damaged.size()] = static_cast<char>(Next() % 128);
        if (cut) damaged.resize(Next() % damaged.size());
        return damaged;
    }

private:
    uint32_t Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }

    uint32_t m_state;
};

}  // namespace test_support
