/*
 * Builds version 4 UUID text from two 64-bit draws of a xoshiro generator that belongs to the
 * calling thread. The generator seeds itself on its first draw, and again when the shared atomic
 * fork counter no longer matches the value it last saw. Seeding mixes system entropy, the clock
 * and the object's address.
 */
#include "game/analytics_kit/QELTGuid.h"

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>

namespace game::analytics {

namespace {

// Bumped in a forked child so every thread's generator reseeds instead of repeating the
// parent's sequence.
std::atomic<std::uint64_t> g_forkGeneration{0};

void OnFork() { g_forkGeneration.fetch_add(1, std::memory_order_relaxed); }

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// xoshiro256**
class Generator {
public:
    std::uint64_t Next() {
        std::uint64_t generation = g_forkGeneration.load(std::memory_order_relaxed);
        // Checked on each draw, so a forked child reseeds before it hands out its first number.
        if (!m_seeded || generation != m_generation) {
            Seed();
            m_generation = generation;
        }
        const std::uint64_t result = Rotl(m_s[1] * 5, 7) * 9;
        const std::uint64_t t = m_s[1] << 17;
        m_s[2] ^= m_s[0];
        m_s[3] ^= m_s[1];
        m_s[1] ^= m_s[2];
        m_s[0] ^= m_s[3];
        m_s[2] ^= t;
        m_s[3] = Rotl(m_s[3], 45);
        return result;
    }

private:
    void Seed() {
        // A function-local static registers the fork handler once per process, however many
        // threads seed.
        static const bool registered = [] {
            pthread_atfork(nullptr, nullptr, OnFork);
            return true;
        }();
        (void)registered;
        std::random_device device;
        std::uint64_t x = (static_cast<std::uint64_t>(device()) << 32) ^ device();
        x ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        // Generators alive at the same time have different addresses, which sets them apart even
        // on equal clock values.
        x ^= reinterpret_cast<std::uintptr_t>(this);
        for (std::uint64_t& word : m_s) {
            word = SplitMix(x) ^ ((static_cast<std::uint64_t>(device()) << 32) | device());
        }
        m_seeded = true;
    }

    std::uint64_t m_s[4] = {0, 0, 0, 0};
    std::uint64_t m_generation = 0;
    bool m_seeded = false;
};

}  // namespace

std::string QELTGuid::NewString() {
    thread_local Generator generator;
    std::uint64_t hi = generator.Next();
    std::uint64_t lo = generator.Next();
    // Bits 12 to 15 of hi are its thirteenth hex digit, the first of the third group.
    hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    // The top bits become 10, so the fourth group starts with 8, 9, a or b.
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // RFC 4122 variant
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text(36, '-');
    std::size_t at = 0;
    for (int i = 0; i < 32; ++i) {
        // The text starts out full of dashes, so stepping over these positions leaves the
        // separators in place.
        if (at == 8 || at == 13 || at == 18 || at == 23) {
            ++at;
        }
        std::uint64_t word = i < 16 ? hi : lo;
        // Highest digit first: i = 0 shifts by 60, i = 15 by 0, and i = 16 starts at 60 again in
        // lo.
        int shift = 60 - 4 * (i % 16);
        text[at++] = HEX[(word >> shift) & 0xF];
    }
    return text;
}

}  // namespace game::analytics
