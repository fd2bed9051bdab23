#pragma once

#include <cstdint>

namespace engine {

/// Boots the engine headless for a test: null backends, an in-memory settings store, a fixed
/// clock and a seeded random generator. Frames are stepped exactly; the fixed clock moves with
/// them. Shuts the engine down when it goes.
class Harness {
public:
    struct Options {
        /// Length of one stepped frame.
        float frameSeconds = 1.0f / 60.0f;
        uint32_t seed = 12345;
        /// Wall clock at boot: 2026-01-01 00:00:00 UTC.
        int64_t clockUnixMs = 1767225600000;
        int tzOffsetSeconds = 0;
    };

    Harness();
    explicit Harness(Options options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    /// Runs one frame of the given length.
    void Frame(float seconds);
    /// Runs n frames of the configured length.
    void Frames(int n);
    /// Runs frames of the configured length until at least `seconds` have passed (whole frames).
    void Step(double seconds);
    float frameSeconds() const { return m_options.frameSeconds; }

    /// Puts the engine's process-wide tables and settings (layers and their collisions, sorting
    /// layers, the asset catalog, audio backend, clip and sprite tables, animation caches, time, device and
    /// application facts, physics settings, input, pointers, the HTTP transport, the settings
    /// store) back as a new process has them. The test bootstrap calls it before and after each
    /// test; a harness made and dropped inside a test (a restart) keeps them.
    static void ResetStatics();

private:
    Options m_options;
    double m_clockRemainderMs = 0.0;
};

}  // namespace engine
