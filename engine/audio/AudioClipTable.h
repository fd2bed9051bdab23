#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The clip table (content/audio.json): clip names mapped to clips. One JSON object, a member
/// per clip:
///
/// ```
/// { "collect-coin": { "length": 0.12, "tone": { "wave": "square", "frequency": 1320,
///                                               "frequencyEnd": 1760, "volume": 0.3 } },
///   "music-main":   { "length": 32.0, "file": "audio/music-main.wav" } }
/// ```
///
/// A clip has a length in seconds and either a "file" (relative to the content folder) or a
/// "tone" (wave "sine", "square", "triangle", "sawtooth" or "noise"; frequencies in Hz; a
/// missing frequencyEnd keeps the pitch; volume 0 to 1). A clip that breaks these rules is
/// left out with an error line; the others load.
class AudioClipTable {
public:
    /// The engine-wide table.
    static AudioClipTable& Main();

    /// Reads the table file; sound files are relative to its folder. Replaces what was there;
    /// false (table left empty) when the file cannot be used at all.
    bool Load(const std::string& path);
    /// Reads table text, sound files relative to `contentFolder`; `source` names it in messages.
    bool LoadText(std::string_view text, const std::string& contentFolder, std::string_view source);
    /// Adds or replaces one clip.
    void Add(AudioClip clip);
    void Clear();

    /// The clip with this exact name, or nullptr.
    std::shared_ptr<const AudioClip> Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    size_t size() const { return m_clips.size(); }

private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> m_clips;
};

}  // namespace engine
