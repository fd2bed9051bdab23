/*
 * Turns scripts into JSON text and back. Writing merges the two lists, raw events and UI presses,
 * into one "events" array. Reading checks the header, visits the entries in frame order, turns
 * each into events or a UI press, and sorts the events once more, since one entry may also produce
 * an event for the following frame. Both lists stay sorted by frame throughout, which inserting,
 * finding the end and replaying rely on. A failure passes a reason up as text, and the caller's
 * script is replaced only after everything has been read.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/platform/File.h"
#include "engine/platform/OrderedJson.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

constexpr int VERSION = 1;
// The index is the button number of the event, matching Input's LEFT_BUTTON, RIGHT_BUTTON and
// MIDDLE_BUTTON.
constexpr const char* BUTTON_NAMES[] = {"left", "right", "middle"};
// Indexed by the numeric value of TouchPhase when writing and cast back from the index when
// reading, so the order must follow the enum.
constexpr const char* PHASE_NAMES[] = {"began", "moved", "stationary", "ended", "canceled"};

// Without a precision, to_chars gives the shortest text that reads back as the same float, and it
// ignores the locale, so the decimal sign is always a point: 0.1f becomes 0.1.
std::string Number(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string Quoted(std::string_view text) {
    // The replace handler swaps invalid UTF-8 for the replacement character; the default handler
    // would throw and the save would be lost.
    return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Point(Vector2 p) { return ", " + Number(p.x) + ", " + Number(p.y); }

std::string EventText(const InputScript::TimedEvent& timed) {
    const InputEvent& e = timed.event;
    std::string head = "[" + std::to_string(timed.frame) + ", ";
    switch (e.kind) {
        case InputEvent::Kind::Key:
            return head + (e.down ? "\"hold\", " : "\"release\", ") + Quoted(KeyName(e.key)) + "]";
        case InputEvent::Kind::MouseMove:
            return head + "\"move\"" + Point(e.position) + "]";
        case InputEvent::Kind::MouseButton:
            // The clamp keeps the index inside the table: a button numbered 7 is written as
            // "middle".
            return head + (e.down ? "\"button-down\", " : "\"button-up\", ") +
                   Quoted(BUTTON_NAMES[std::clamp(e.button, 0, 2)]) + Point(e.position) + "]";
        case InputEvent::Kind::Scroll:
            return head + "\"scroll\"" + Point(e.position) + "]";
        case InputEvent::Kind::Touch:
            return head + "\"touch\", " + std::to_string(e.fingerId) + ", " +
                   Quoted(PHASE_NAMES[static_cast<int>(e.phase)]) + Point(e.position) + "]";
        case InputEvent::Kind::ReleaseAll:
            return head + "\"release-all\"]";
    }
    // Reached only if kind holds a value outside the enum.
    return head + "\"release-all\"]";
}

InputEvent EventOf(InputEvent::Kind kind) {
    InputEvent event;
    event.kind = kind;
    return event;
}

// Reads one "[frame, verb, ...]" entry into the script; false with `error` saying why.
class EntryReader {
public:
    // Keeps references only, so the entry, the list and the script must outlive the reader. Raw
    // events go to the list, UI presses straight into the script.
    EntryReader(const Json& entry, std::vector<InputScript::TimedEvent>& events, InputScript& script)
        : m_entry(entry), m_events(events), m_script(script) {}

    bool Read(std::string& error) {
        // The size is checked first because indexing a const JSON array past its end is undefined.
        if (!m_entry.is_array() || m_entry.size() < 2) return Fail(error, "wants [frame, \"verb\", ...]");
        const Json& frame = m_entry[0];
        // The range is tested on 64 bits before narrowing to int; otherwise 4294967296 could wrap
        // to frame 0.
        if (!frame.is_number_integer() || frame.get<int64_t>() < 0 || frame.get<int64_t>() > InputScript::MAX_FRAME) {
            return Fail(error, "the frame wants a whole number from 0 to " + std::to_string(InputScript::MAX_FRAME));
        }
        m_frame = static_cast<int>(frame.get<int64_t>());
        if (!m_entry[1].is_string()) return Fail(error, "the verb wants text");
        const std::string verb = m_entry[1].get<std::string>();
        if (verb == "hold" || verb == "release" || verb == "press") return ReadKey(verb, error);
        if (verb == "move" || verb == "scroll") return ReadPointer(verb, error);
        if (verb == "button-down" || verb == "button-up") return ReadButton(verb == "button-down", error);
        if (verb == "click") return ReadClick(error);
        if (verb == "touch") return ReadTouch(error);
        if (verb == "release-all") return Arity(2, error) && Add(EventOf(InputEvent::Kind::ReleaseAll));
        if (verb == "ui") return ReadUi(error);
        return Fail(error, "unknown verb '" + verb.substr(0, 40) + "'");
    }

private:
    bool Fail(std::string& error, std::string why) const {
        error = why;
        return false;
    }

    // The count includes the frame and the verb, so a click with X and Y has 4 items. The readers
    // below call this before they index further items.
    bool Arity(size_t count, std::string& error) const {
        if (m_entry.size() == count) return true;
        return Fail(error, "'" + m_entry[1].get<std::string>() + "' wants " + std::to_string(count) + " items");
    }

    // Appends: the caller puts the events in frame order once all are read.
    bool Add(InputEvent event, int delay = 0) {
        // With a delay of 1 the list can go out of order: a press at frame 90 appends frames 90
        // and 91, and the next entry may be for 90 again.
        m_events.push_back({m_frame + delay, event});
        return true;
    }

    bool ReadPoint(size_t at, Vector2& out, std::string& error) const {
        for (size_t i = 0; i < 2; ++i) {
            const Json& v = m_entry[at + i];
            // The limit is tested as a double, before the cast to float. The caller must have
            // checked that items at and at + 1 exist.
            if (!v.is_number() || !std::isfinite(v.get<double>()) ||
                std::fabs(v.get<double>()) > InputScript::MAX_COORDINATE) {
                return Fail(error, "a position wants two numbers within +-1e6");
            }
        }
        out = {static_cast<float>(m_entry[at].get<double>()), static_cast<float>(m_entry[at + 1].get<double>())};
        return true;
    }

    bool ReadKey(const std::string& verb, std::string& error) {
        if (!Arity(3, error)) return false;
        // A value that is not text counts as an unknown key, so get is not called on the wrong
        // type.
        std::optional<KeyCode> key =
            m_entry[2].is_string() ? KeyFromName(m_entry[2].get<std::string>()) : std::optional<KeyCode>();
        if (!key) return Fail(error, "unknown key (names as \"Space\", \"LeftArrow\", \"A\", \"F2\")");
        InputEvent event = EventOf(InputEvent::Kind::Key);
        event.key = *key;
        // Both "hold" and "press" start with the key going down.
        event.down = verb != "release";
        Add(event);
        if (verb != "press") return true;
        // Add takes its event by value, so changing this one does not touch the key-down already
        // stored.
        event.down = false;
        return Add(event, 1);
    }

    bool ReadPointer(const std::string& verb, std::string& error) {
        InputEvent event = EventOf(verb == "move" ? InputEvent::Kind::MouseMove : InputEvent::Kind::Scroll);
        return Arity(4, error) && ReadPoint(2, event.position, error) && Add(event);
    }

    bool ReadButton(bool down, std::string& error) {
        if (!Arity(5, error)) return false;
        InputEvent event = EventOf(InputEvent::Kind::MouseButton);
        event.down = down;
        // Stays -1 when the item is not text or matches no name, which the check after the loop
        // refuses.
        event.button = -1;
        for (int b = 0; b < 3; ++b) {
            if (m_entry[2].is_string() && m_entry[2].get<std::string>() == BUTTON_NAMES[b]) event.button = b;
        }
        if (event.button < 0) return Fail(error, "the button wants \"left\", \"right\" or \"middle\"");
        return ReadPoint(3, event.position, error) && Add(event);
    }

    bool ReadClick(std::string& error) {
        // The button keeps its default of 0, the left one.
        InputEvent event = EventOf(InputEvent::Kind::MouseButton);
        if (!Arity(4, error) || !ReadPoint(2, event.position, error)) return false;
        event.down = true;
        Add(event);
        event.down = false;
        return Add(event, 1);
    }

    bool ReadTouch(std::string& error) {
        if (!Arity(6, error)) return false;
        const Json& finger = m_entry[2];
        // Starts at 1 because 0 is the id of the touch the mouse stands in for.
        if (!finger.is_number_integer() || finger.get<int64_t>() < 1 || finger.get<int64_t>() > INT32_MAX) {
            return Fail(error, "the finger wants a whole number from 1");
        }
        InputEvent event = EventOf(InputEvent::Kind::Touch);
        event.fingerId = static_cast<int>(finger.get<int64_t>());
        int phase = -1;
        for (int p = 0; p < 5; ++p) {
            if (m_entry[3].is_string() && m_entry[3].get<std::string>() == PHASE_NAMES[p]) phase = p;
        }
        // "stationary" is in the name table but is refused here, since only the other four phases
        // can be injected.
        if (phase < 0 || phase == static_cast<int>(TouchPhase::Stationary)) {
            return Fail(error, "the phase wants \"began\", \"moved\", \"ended\" or \"canceled\"");
        }
        event.phase = static_cast<TouchPhase>(phase);
        return ReadPoint(4, event.position, error) && Add(event);
    }

    bool ReadUi(std::string& error) {
        if (!Arity(3, error)) return false;
        const Json& path = m_entry[2];
        if (!path.is_string() || path.get<std::string>().empty() ||
            path.get<std::string>().size() > InputScript::MAX_PATH_LENGTH) {
            return Fail(error, "the UI path wants text of 1 to " + std::to_string(InputScript::MAX_PATH_LENGTH) +
                                   " characters");
        }
        // Entries arrive in frame order, so this sorted insert lands at the end and moves nothing.
        m_script.AddUiPress(m_frame, path.get<std::string>());
        return true;
    }

    const Json& m_entry;
    std::vector<InputScript::TimedEvent>& m_events;
    InputScript& m_script;
    int m_frame = 0;
};

bool ReadHeader(const Json& j, InputScript& script, std::string& error) {
    for (const auto& [key, value] : j.items()) {
        // Unknown keys are refused so that a misspelt "lenght" is reported instead of silently
        // ignored. "comment" is accepted and not read.
        if (key != "version" && key != "seed" && key != "length" && key != "events" && key != "comment") {
            error = "unknown key '" + key.substr(0, 40) + "'";
            return false;
        }
    }
    // A file without a version is accepted. The contains checks must come first, as a const lookup
    // of an absent key is undefined.
    if (j.contains("version") && (!j["version"].is_number_integer() || j["version"].get<int64_t>() != VERSION)) {
        error = "version: only version 1 is known";
        return false;
    }
    if (j.contains("seed")) {
        const Json& seed = j["seed"];
        if (!seed.is_number_integer() || seed.get<int64_t>() < 0 || seed.get<int64_t>() > UINT32_MAX) {
            error = "seed: wants a whole number from 0 to 4294967295";
            return false;
        }
        script.seed = static_cast<uint32_t>(seed.get<int64_t>());
    }
    if (j.contains("length")) {
        const Json& length = j["length"];
        if (!length.is_number_integer() || length.get<int64_t>() < 0 ||
            length.get<int64_t>() > InputScript::MAX_FRAME) {
            error = "length: wants a whole number of frames from 0 to " + std::to_string(InputScript::MAX_FRAME);
            return false;
        }
        script.length = static_cast<int>(length.get<int64_t>());
    }
    return true;
}

}  // namespace

void InputScript::Add(int frame, const InputEvent& event) {
    // upper_bound finds the place after equal frames: adding frame 5 to 3, 5, 5, 8 puts it just
    // before the 8, so events of one frame keep the order they were added in.
    auto at = std::upper_bound(m_events.begin(), m_events.end(), frame,
                               [](int f, const TimedEvent& e) { return f < e.frame; });
    m_events.insert(at, {frame, event});
}

void InputScript::AddUiPress(int frame, std::string path) {
    auto at = std::upper_bound(m_uiPresses.begin(), m_uiPresses.end(), frame,
                               [](int f, const UiPress& p) { return f < p.frame; });
    m_uiPresses.insert(at, {frame, std::move(path)});
}

int InputScript::endFrame() const {
    // A given length wins even over later events: length 10 with an event at frame 20 ends at 10.
    if (length >= 0) return length;
    int end = 0;
    // The last element has the highest frame because the list is sorted; a last event at 91 gives
    // 92.
    if (!m_events.empty()) end = m_events.back().frame + 1;
    if (!m_uiPresses.empty()) end = std::max(end, m_uiPresses.back().frame + 1);
    return end;
}

std::string InputScript::ToText() const {
    std::string text = "{\n  \"version\": " + std::to_string(VERSION) + ",\n";
    if (seed) text += "  \"seed\": " + std::to_string(*seed) + ",\n";
    // A length of -1 means not given and is left out, while 0 is written.
    if (length >= 0) text += "  \"length\": " + std::to_string(length) + ",\n";
    text += "  \"events\": [";
    // Raw events and UI presses merged in frame order (UI presses first: they come before the frame).
    size_t e = 0, u = 0;
    bool first = true;
    while (e < m_events.size() || u < m_uiPresses.size()) {
        // On equal frames the UI press goes first. Its order relative to raw events is not kept,
        // but the two lists are separate after loading anyway.
        bool takeUi = u < m_uiPresses.size() && (e == m_events.size() || m_uiPresses[u].frame <= m_events[e].frame);
        text += first ? "\n    " : ",\n    ";
        first = false;
        if (takeUi) {
            text += "[" + std::to_string(m_uiPresses[u].frame) + ", \"ui\", " + Quoted(m_uiPresses[u].path) + "]";
            ++u;
        } else {
            text += EventText(m_events[e++]);
        }
    }
    // With no entries the bracket closes on the same line, giving an empty list.
    text += first ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

bool InputScript::Parse(std::string_view text, const std::string& source, InputScript& out, std::string& error) {
    // Checked before parsing, so an oversized text costs no parsing work.
    if (text.size() > MAX_FILE_BYTES) {
        error = source + ": larger than " + std::to_string(MAX_FILE_BYTES >> 20) + " MiB";
        return false;
    }
    // Strict: a key given twice (two "events" lists) would silently drop one of them.
    std::string why;
    OrderedJson::Options strict;
    strict.refuseRepeatedKeys = true;
    std::optional<Json> parsed = OrderedJson::Parse(text, &why, strict);
    if (!parsed) {
        error = source + ": not valid JSON: " + why;
        return false;
    }
    const Json& j = *parsed;
    if (!j.is_object()) {
        error = source + ": an input file is a JSON object with \"events\"";
        return false;
    }
    // Filled separately from out, so a failure at a late entry leaves the caller's script
    // untouched.
    InputScript script;
    if (!ReadHeader(j, script, why)) {
        error = source + ": " + why;
        return false;
    }
    if (j.contains("events")) {
        const Json& events = j["events"];
        if (!events.is_array()) {
            error = source + ": events: wants a list of [frame, \"verb\", ...]";
            return false;
        }
        if (events.size() > MAX_EVENTS) {
            error = source + ": events: more than " + std::to_string(MAX_EVENTS);
            return false;
        }
        // Read in frame order (stable: a frame's events keep the file's order), then put the
        // events made (a press's release comes a frame later) in frame order once, again
        // stably: reading stays linear in the file, however its events are ordered.
        std::vector<size_t> order(events.size());
        // Sorting indices instead of entries keeps each entry's place in the file, which the error
        // message quotes.
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        auto frameOf = [&events](size_t i) {
            const Json& e = events[i];
            // An entry without a whole-number frame sorts as -1, ahead of valid ones, and the
            // reader then reports what is wrong with it. When several entries are faulty, the one
            // reported is the first in this order, not in the file.
            return e.is_array() && !e.empty() && e[0].is_number_integer() ? e[0].get<int64_t>() : int64_t{-1};
        };
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return frameOf(a) < frameOf(b); });
        std::vector<TimedEvent> read;
        read.reserve(events.size());
        for (size_t i : order) {
            bool ok = false;
            try {
                ok = EntryReader(events[i], read, script).Read(why);
            } catch (const Json::exception& e) {  // a value of a type no check foresaw
                why = e.what();
            }
            if (!ok) {
                error = source + ": events[" + std::to_string(i) + "]: " + why;
                return false;
            }
        }
        // A press at 90 followed by a move at 90 was read as 90, 91, 90 and becomes 90, 90, 91. At
        // frame 91 the release comes before that frame's own entries, because it was read earlier.
        std::stable_sort(read.begin(), read.end(),
                         [](const TimedEvent& a, const TimedEvent& b) { return a.frame < b.frame; });
        // Assigned whole instead of going through Add, so the sort above is what keeps the list in
        // frame order.
        script.m_events = std::move(read);
    }
    out = std::move(script);
    return true;
}

bool InputScript::LoadFile(const std::string& path, InputScript& out, std::string& error) {
    std::string text;
    // The size limit is passed to the read as well, and why stays in scope for the message inside
    // the if.
    if (std::string why; !File::ReadAll(path, text, &why, static_cast<int64_t>(MAX_FILE_BYTES))) {
        error = path + ": cannot be read: " + why;
        return false;
    }
    return Parse(text, path, out, error);
}

// The complete text is built in memory before the write begins.
bool InputScript::SaveFile(const std::string& path) const { return File::WriteAtomic(path, ToText()); }

}  // namespace engine
