/*
 * Turns label markup into styled runs and reads colour values. Parse walks the text once,
 * gathering plain characters in a pending string and handing each <...> to ApplyTag, which works
 * on a copy of the style stack. Text gathered so far is flushed with the old style before the
 * changed stack takes over, so every run carries the style that held while its characters were
 * read. Strip is built on Parse, and CharacterCount works on the runs Parse returns. Nothing but
 * the constant colour table lives on between calls.
 */
#include "engine/render/RichText.h"

#include <cctype>
#include <charconv>
#include <utility>

#include "engine/render/TextMetrics.h"

namespace engine {

namespace {

// One level of the style stack. An opening tag pushes a full copy of the top with its own change
// made, so a single pop brings back all the outer settings.
struct Style {
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    float absoluteSize = 0.0f;
    float sizeScale = 1.0f;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed: std::tolower is undefined for negative values, which
    // non-ASCII bytes have where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    // The size check keeps a lone quote character from counting as both the opening and the
    // closing one. Quotes that do not match stay in the value.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        s = s.substr(1, s.size() - 2);
    }
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseHex(std::string_view hex) {
    // All digits are checked before any is converted, so the lambdas below cannot meet HexDigit's
    // -1.
    for (char c : hex) {
        if (HexDigit(c) < 0) return std::nullopt;
    }
    auto byte = [&](size_t i) { return static_cast<float>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0f; };
    // Times 17 doubles the digit as in CSS short colours: 8 becomes 136, which is hex 88, so #F80
    // reads the same as #FF8800.
    auto nibble = [&](size_t i) { return static_cast<float>(HexDigit(hex[i]) * 17) / 255.0f; };
    switch (hex.size()) {
        case 3:
            return Color(nibble(0), nibble(1), nibble(2), 1.0f);
        case 4:
            return Color(nibble(0), nibble(1), nibble(2), nibble(3));
        case 6:
            return Color(byte(0), byte(2), byte(4), 1.0f);
        case 8:
            return Color(byte(0), byte(2), byte(4), byte(6));
        default:
            return std::nullopt;
    }
}

std::optional<float> ParseNumber(std::string_view s) {
    float value = 0.0f;
    auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    // The number must use up the whole string, so "40px" is refused instead of being read as 40.
    if (result.ec != std::errc() || result.ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

// Applies one tag to the style stack; false when the tag is not understood.
bool ApplyTag(std::string_view tag, std::vector<Style>& stack, std::string& sprite, bool& lineBreak) {
    std::string lower = Lower(Trim(tag));
    Style top = stack.back();
    auto push = [&](Style s) {
        stack.push_back(s);
        return true;
    };
    auto pop = [&] {
        // The plain style at the bottom is kept, so a stray closing tag is swallowed without
        // emptying the stack that Parse reads with back(). A closing tag takes off the newest
        // level whichever tag opened it: in "<b><i>x</b>y" the y is still bold.
        if (stack.size() > 1) stack.pop_back();
        return true;
    };
    if (lower == "b") {
        top.bold = true;
        return push(top);
    }
    if (lower == "i") {
        top.italic = true;
        return push(top);
    }
    if (lower == "/b" || lower == "/i" || lower == "/color" || lower == "/size") return pop();
    if (lower == "br") {
        lineBreak = true;
        return true;
    }
    if (lower.rfind("color=", 0) == 0) {
        // The value is cut from the tag as written, after its first '='; ParseColor does its own
        // unquoting and lower-casing.
        auto color = RichText::ParseColor(Unquote(std::string_view(tag).substr(tag.find('=') + 1)));
        if (!color) return false;
        top.color = color;
        return push(top);
    }
    if (lower.rfind("size=", 0) == 0) {
        std::string_view value = Unquote(std::string_view(lower).substr(5));
        bool percent = !value.empty() && value.back() == '%';
        if (percent) value.remove_suffix(1);
        auto number = ParseNumber(value);
        if (!number || *number <= 0.0f) return false;
        if (percent) {
            // An absolute size above 0 wins over the scale, so an enclosing <size=40> has to be
            // cleared for the percentage to count. The scale replaces the outer one and is not
            // multiplied with it: 150% inside 200% gives 1.5.
            top.absoluteSize = 0.0f;
            top.sizeScale = *number / 100.0f;
        } else {
            top.absoluteSize = *number;
        }
        return push(top);
    }
    if (lower.rfind("sprite", 0) == 0) {
        // Taken from the tag as written, not from the lower-cased copy, so the sprite's name keeps
        // its capitals.
        std::string_view rest = Trim(std::string_view(tag).substr(6));
        if (!rest.empty() && rest.front() == '=') {
            sprite = std::string(Unquote(rest.substr(1)));
        } else if (Lower(rest).rfind("name=", 0) == 0) {
            sprite = std::string(Unquote(rest.substr(5)));
        } else {
            return false;
        }
        // Parse tells a sprite tag by its non-empty name, so a tag with an empty one is refused
        // and stays as text.
        return !sprite.empty();
    }
    return false;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view text) {
    text = Unquote(text);
    if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1));
    static const std::pair<std::string_view, Color> NAMED[] = {
        {"black", {0, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"lightblue", {0.68f, 0.85f, 0.9f, 1}},
    };
    std::string lower = Lower(text);
    for (const auto& [name, color] : NAMED) {
        if (lower == name) return color;
    }
    return std::nullopt;
}

std::vector<RichTextRun> RichText::Parse(std::string_view text, bool enabled) {
    std::vector<RichTextRun> runs;
    if (!enabled) {
        // Empty text gives no run at all, the same as on the markup path.
        if (!text.empty()) {
            RichTextRun run;
            run.text = std::string(text);
            runs.push_back(std::move(run));
        }
        return runs;
    }
    std::vector<Style> stack{Style{}};
    std::string pending;
    // Closes the current run with the style on top of the stack, so it has to run before the stack
    // changes. Nothing pending adds no run, which keeps neighbouring tags from leaving empty runs.
    auto flush = [&] {
        if (pending.empty()) return;
        const Style& s = stack.back();
        runs.push_back({std::move(pending), s.color, s.bold, s.italic, s.absoluteSize, s.sizeScale, {}});
        // A moved-from string has an unspecified value; clearing makes it surely empty for the
        // next run.
        pending.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        // npos covers both an ordinary character and a '<' with no '>' after it; either way one
        // character is kept as text.
        size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            pending += text[i++];
            continue;
        }
        std::string_view tag = text.substr(i + 1, close - i - 1);
        std::vector<Style> trial = stack;
        std::string sprite;
        bool lineBreak = false;
        if (!ApplyTag(tag, trial, sprite, lineBreak)) {
            // Only the '<' is consumed, so a real tag further on is still found: in "a < b <b>c"
            // the first try reads " b <b" and fails, and the later <b> works.
            pending += text[i++];  // not markup: keep the '<' and go on
            continue;
        }
        if (lineBreak) {
            // A line break joins the pending text and does not split the run.
            pending += '\n';
        } else if (!sprite.empty()) {
            flush();
            const Style& s = stack.back();
            runs.push_back({{}, s.color, s.bold, s.italic, s.absoluteSize, s.sizeScale, sprite});
        } else {
            flush();
            stack = std::move(trial);
        }
        i = close + 1;
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    // Sprite runs have empty text and so add nothing, while a <br> leaves its newline.
    for (const RichTextRun& run : Parse(text)) out += run.text;
    return out;
}

int RichText::CharacterCount(const std::vector<RichTextRun>& runs) {
    int count = 0;
    for (const RichTextRun& run : runs) count += run.sprite.empty() ? TextMetrics::CountCharacters(run.text) : 1;
    return count;
}

}  // namespace engine
