/*
 * Turns the JSON clip table into shared, immutable clips held by name. Load reads the file and
 * hands its text and folder to LoadText, which empties the table and then passes each member
 * through ReadClip and Add. Trouble with the file or the top-level JSON leaves the table empty and
 * returns false, while a bad entry is logged and skipped and the load still returns true. A clip
 * handed out by Find outlives Clear or a replacement, since its holder shares ownership.
 */
#include "engine/audio/AudioClipTable.h"

#include <cmath>
#include <filesystem>

#include "engine/assets/ContentPath.h"
#include "engine/assets/JsonRecord.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

using Json = nlohmann::json;

struct ToneRecord {
    std::string wave = "sine";
    float frequency = 440.0f;
    // This 0 does not reach a clip: ReadClip takes the start frequency when the JSON gives no end.
    float frequencyEnd = 0.0f;
    float volume = 0.5f;
    void Fields(FieldVisitor& v) {
        v.Field("wave", wave);
        v.Field("frequency", frequency);
        v.Field("frequencyEnd", frequencyEnd);
        v.Field("volume", volume);
    }
};

struct ClipRecord {
    float length = 0.0f;
    std::string file;
    ToneRecord tone;
    void Fields(FieldVisitor& v) {
        v.Field("length", length);
        v.Field("file", file);
        v.Field("tone", tone);
    }
};

bool ParseWave(const std::string& text, AudioWave& out) {
    static const std::pair<const char*, AudioWave> WAVES[] = {{"sine", AudioWave::Sine},
                                                              {"square", AudioWave::Square},
                                                              {"triangle", AudioWave::Triangle},
                                                              {"sawtooth", AudioWave::Sawtooth},
                                                              {"noise", AudioWave::Noise}};
    for (const auto& [name, wave] : WAVES) {
        if (text == name) {
            out = wave;
            return true;
        }
    }
    return false;
}

// Both limits are included, so 20 and 20000 pass while 19.9, NaN and infinity do not.
bool Audible(float hz) { return std::isfinite(hz) && hz >= 20.0f && hz <= 20000.0f; }

// The clip `name` from its JSON, or false with `why`.
bool ReadClip(const std::string& name, const Json& json, const std::string& folder, AudioClip& clip, std::string& why) {
    if (!json.is_object()) return (why = "wants an object with \"length\""), false;
    ClipRecord record;
    JsonValueReader reader = JsonValueReader::Read(json, record);
    // Only the first problem is reported, so a second mistake in the same clip shows up after the
    // first is mended.
    if (!reader.problems().empty()) {
        why = reader.problems().front().field + " " + reader.problems().front().message;
        return false;
    }
    if (!reader.unknown().empty()) return (why = "unknown member " + reader.unknown().front()), false;
    FieldWriter::Write(record, reader.values());

    // Zero has to be refused because AudioSource divides by the length with std::fmod when a clip
    // loops, and that would give NaN.
    if (!json.contains("length") || !std::isfinite(record.length) || record.length <= 0.0f || record.length > 3600.0f) {
        return (why = "length wants seconds above 0 (at most 3600)"), false;
    }
    bool hasFile = json.contains("file");
    bool hasTone = json.contains("tone");
    // Equal flags mean both members or neither, and both cases leave the kind of clip undecided.
    if (hasFile == hasTone) return (why = "wants either \"file\" or \"tone\""), false;

    // The clip is filled step by step from here, so a later refusal leaves it partly written;
    // LoadText adds it only when the result is true.
    clip = {};
    clip.name = name;
    clip.length = record.length;
    if (hasFile) {
        if (!ContentPath::IsSafeRelative(record.file))
            return (why = "file wants a relative path inside the content folder"), false;
        clip.file = record.file;
        clip.path = ContentPath::Join(folder, record.file);
        return true;
    }
    const ToneRecord& tone = record.tone;
    clip.synthesized = true;
    if (!ParseWave(tone.wave, clip.tone.wave))
        return (why = "tone.wave '" + tone.wave + "' is not a known wave"), false;
    if (!Audible(tone.frequency)) return (why = "tone.frequency wants 20 to 20000 Hz"), false;
    // The record cannot tell a missing end from a written 0, so the JSON is asked: a frequency of
    // 440 alone gives a steady 440 Hz, while an explicit frequencyEnd of 0 is refused below.
    float end = json["tone"].contains("frequencyEnd") ? tone.frequencyEnd : tone.frequency;
    if (!Audible(end)) return (why = "tone.frequencyEnd wants 20 to 20000 Hz"), false;
    if (!std::isfinite(tone.volume) || tone.volume < 0.0f || tone.volume > 1.0f)
        return (why = "tone.volume wants 0 to 1"), false;
    clip.tone.frequency = tone.frequency;
    clip.tone.frequencyEnd = end;
    clip.tone.volume = tone.volume;
    return true;
}

}  // namespace

AudioClipTable& AudioClipTable::Main() {
    static AudioClipTable table;
    return table;
}

bool AudioClipTable::Load(const std::string& path) {
    std::string text;
    if (std::string why; !File::ReadAll(path, text, &why)) {
        Clear();
        Log::Error("AudioClipTable: " + path + " cannot be read (" + why + "); no clips");
        return false;
    }
    std::string folder = std::filesystem::path(path).parent_path().string();
    // The path "content/audio.json" gives the folder "content"; a bare "audio.json" has no parent,
    // so "." stands for the current folder.
    return LoadText(text, folder.empty() ? "." : folder, path);
}

bool AudioClipTable::LoadText(std::string_view text, const std::string& contentFolder, std::string_view source) {
    Clear();
    Json json;
    std::string error;
    if (!JsonRecord::ParseText(text, json, error) || !json.is_object()) {
        Log::Error("AudioClipTable: " + std::string(source) + ": " + (error.empty() ? "wants a JSON object" : error) +
                   "; no clips");
        return false;
    }
    for (const auto& [name, value] : json.items()) {
        AudioClip clip;
        std::string why;
        if (!ContentPath::IsValidAddress(name))
            why = "a clip name is letters, digits, '-' and '_'";
        else if (ReadClip(name, value, contentFolder, clip, why)) {
            Add(std::move(clip));
            continue;
        }
        Log::Error("AudioClipTable: " + std::string(source) + ": clip '" + name + "': " + why + "; left out");
    }
    return true;
}

void AudioClipTable::Add(AudioClip clip) {
    // Copied before the move: an assignment evaluates its right side first, so m_clips[clip.name]
    // would use a moved-from string as the key.
    std::string name = clip.name;
    m_clips[name] = std::make_shared<const AudioClip>(std::move(clip));
}

void AudioClipTable::Clear() { m_clips.clear(); }

std::shared_ptr<const AudioClip> AudioClipTable::Find(std::string_view name) const {
    auto it = m_clips.find(name);
    return it == m_clips.end() ? nullptr : it->second;
}

// Names come out in the map's sorted order, not in the order of the JSON text.
std::vector<std::string> AudioClipTable::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : m_clips) names.push_back(name);
    return names;
}

}  // namespace engine
