#pragma once

#include <string>

namespace engine {

/// Shape of a synthesised tone.
enum class AudioWave { Sine, Square, Triangle, Sawtooth, Noise };

/// A synthesised sound: a wave whose pitch slides from `frequency` to `frequencyEnd` over the
/// clip's length, at a fixed loudness.
struct AudioTone {
    AudioWave wave = AudioWave::Sine;
    /// Hz at the start.
    float frequency = 440.0f;
    /// Hz at the end; the same as `frequency` for a steady tone.
    float frequencyEnd = 440.0f;
    /// Loudness from 0 to 1.
    float volume = 0.5f;
};

/// One entry of the clip table: a named sound of a known length, either a sound file or a
/// synthesised tone. The length is what the game goes by: a source plays a clip for exactly
/// `length` seconds of game time, whatever a backend makes of the file.
struct AudioClip {
    std::string name;
    /// Seconds, above 0.
    float length = 0.0f;
    /// The sound file relative to the content folder, empty for a tone.
    std::string file;
    /// The sound file's full path, empty for a tone.
    std::string path;
    /// True for a synthesised tone (`tone` applies), false for a sound file.
    bool synthesized = false;
    AudioTone tone;
};

}  // namespace engine
