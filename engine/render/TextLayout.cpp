/*
 * Turns rich text runs into placed pieces of text and inline sprites. Layout cuts the runs into
 * tokens, packs them into lines, adds up the size of the text, then walks the lines from the top
 * down and emits pieces. Lines are built and measured in full before the character limit applies,
 * so text revealed bit by bit does not shift.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

// A sprite, a newline, one space or an unbroken stretch of a run's other characters. `run` indexes
// the runs given to Layout, which looks up colour and boldness there.
struct Token {
    std::string text;
    std::string sprite;
    size_t run = 0;
    float size = 0.0f;
    float width = 0.0f;
    bool space = false;
    bool newline = false;
};

float RunSize(const RichTextRun& run, float base) {
    return run.absoluteSize > 0.0f ? run.absoluteSize : base * run.sizeScale;
}

std::vector<Token> Tokenise(const std::vector<RichTextRun>& runs, const TextLayoutSettings& s, const TextMetrics& m) {
    std::vector<Token> tokens;
    for (size_t r = 0; r < runs.size(); ++r) {
        const RichTextRun& run = runs[r];
        float size = RunSize(run, s.fontSize);
        bool bold = run.bold || s.bold;
        if (!run.sprite.empty()) {
            tokens.push_back({{}, run.sprite, r, size, size, false, false});
            continue;
        }
        std::string word;
        auto flushWord = [&] {
            if (word.empty()) return;
            float w = m.MeasureWidth(word, size, bold);
            tokens.push_back({std::move(word), {}, r, size, w, false, false});
            word.clear();
        };
        for (char c : run.text) {
            if (c == '\n') {
                flushWord();
                tokens.push_back({{}, {}, r, size, 0.0f, false, true});
            } else if (c == ' ') {
                flushWord();
                tokens.push_back({" ", {}, r, size, m.MeasureWidth(" ", size, bold), true, false});
            } else {
                word += c;
            }
        }
        flushWord();
    }
    return tokens;
}

struct Line {
    std::vector<Token> tokens;
    float width = 0.0f;
    float height = 0.0f;
};

// Fills each line until the next token would pass the box width. Without wrapping, or with a box
// of no width, only newlines start a line.
std::vector<Line> BreakLines(std::vector<Token> tokens, const TextLayoutSettings& s, const TextMetrics& m) {
    std::vector<Line> lines(1);
    const bool wrap = s.wrap && s.box.width > 0.0f;
    for (Token& t : tokens) {
        Line* line = &lines.back();
        line->height = std::max(line->height, m.LineHeight(t.size));
        if (t.newline) {
            lines.emplace_back();
            // A blank line holds no tokens, so it takes its height from the newline before it.
            lines.back().height = m.LineHeight(t.size);
            continue;
        }
        // A word too wide for the box stays on an empty line, as moving it down would not help.
        // With a box of 100 and a line at 80, a word of 30 would reach 110 and so starts a new
        // line.
        if (wrap && !t.space && !line->tokens.empty() && line->width + t.width > s.box.width) {
            // Spaces at the end of a broken line are not drawn.
            while (!line->tokens.empty() && line->tokens.back().space) {
                line->width -= line->tokens.back().width;
                line->tokens.pop_back();
            }
            lines.emplace_back();
            // Growing the vector may move its lines, so the pointer is taken again.
            line = &lines.back();
            line->height = m.LineHeight(t.size);
        }
        // With wrapping on, leading spaces are kept on the first line only, so a continued line
        // starts flush.
        if (wrap && t.space && line->tokens.empty() && lines.size() > 1) continue;
        line->width += t.width;
        line->tokens.push_back(std::move(t));
    }
    float base = m.LineHeight(s.fontSize);
    for (Line& line : lines) {
        // A line that met no token, as with empty text, gets the height of the base font.
        if (line.height <= 0.0f) line.height = base;
    }
    return lines;
}

// The enum lists three columns per row: MiddleRight is 5, so its column is 5 % 3 = 2 and its row 5
// / 3 = 1. Reordering the enum breaks this.
int Column(TextAlignment a) { return static_cast<int>(a) % 3; }
int Row(TextAlignment a) { return static_cast<int>(a) / 3; }

}  // namespace

TextLayoutResult TextLayout::Layout(const std::vector<RichTextRun>& runs, const TextLayoutSettings& s,
                                    const TextMetrics& m) {
    TextLayoutResult result;
    result.characterCount = RichText::CharacterCount(runs);
    std::vector<Line> lines = BreakLines(Tokenise(runs, s, m), s, m);
    for (const Line& line : lines) {
        result.width = std::max(result.width, line.width);
        result.height += line.height;
    }
    // BreakLines returns at least one line, which would otherwise give a height to no text.
    if (runs.empty()) result.height = 0.0f;

    const Rect& box = s.box;
    // Upper edge of the current line, with y up. In a box from 0 to 100, centred text 40 high
    // starts at 50 + 20 = 70.
    float top = 0.0f;
    switch (Row(s.alignment)) {
        case 0:
            top = box.yMax();
            break;
        case 1:
            top = box.center().y + result.height * 0.5f;
            break;
        default:
            top = box.yMin() + result.height;
            break;
    }
    int budget = s.maxVisibleCharacters < 0 ? result.characterCount : s.maxVisibleCharacters;
    for (const Line& line : lines) {
        float x = 0.0f;
        switch (Column(s.alignment)) {
            case 0:
                x = box.xMin();
                break;
            case 1:
                x = box.center().x - line.width * 0.5f;
                break;
            default:
                x = box.xMax() - line.width;
                break;
        }
        bool open = false;  // the last run of `result` is still growing on this line
        for (const Token& t : line.tokens) {
            if (budget <= 0) break;
            const RichTextRun& run = runs[t.run];
            Color c = run.color.value_or(s.color);
            // A tag's alpha is multiplied by the base alpha, so fading the base colour fades
            // tagged text too: 0.5 * 0.5 = 0.25.
            Color color{c.r, c.g, c.b, run.color ? c.a * s.color.a : c.a};
            bool bold = run.bold || s.bold;
            float y = top - (line.height - m.LineHeight(t.size));
            if (!t.sprite.empty()) {
                TextLayoutRun piece;
                piece.sprite = t.sprite;
                piece.topLeft = {x, y};
                piece.width = t.width;
                piece.fontSize = t.size;
                piece.color = color;
                result.runs.push_back(std::move(piece));
                open = false;
                --budget;
                x += t.width;
                continue;
            }
            std::string text = t.text;
            int chars = TextMetrics::CountCharacters(text);
            if (chars > budget) {
                // Finds the byte where the first character over budget starts, so no UTF-8
                // sequence is split: "aéb" with a budget of 2 is cut at byte 3.
                size_t cut = 0;
                for (int seen = 0; cut < text.size(); ++cut) {
                    if ((static_cast<unsigned char>(text[cut]) & 0xC0) != 0x80 && seen++ == budget) break;
                }
                text.resize(cut);
                chars = budget;
            }
            budget -= chars;
            TextLayoutRun* last = open ? &result.runs.back() : nullptr;
            // Neighbours of the same style grow into one piece; a sprite or a new line ends it.
            if (last && last->color == color && last->bold == bold && last->fontSize == t.size) {
                last->text += text;
                last->width += t.width;
            } else if (!t.space) {
                TextLayoutRun piece;
                piece.text = std::move(text);
                piece.topLeft = {x, y};
                piece.width = t.width;
                piece.fontSize = t.size;
                piece.color = color;
                piece.bold = bold;
                result.runs.push_back(std::move(piece));
                open = true;
            }
            x += t.width;
        }
        top -= line.height;
    }
    // Trailing spaces add nothing visible.
    for (TextLayoutRun& run : result.runs) {
        while (!run.text.empty() && run.text.back() == ' ') run.text.pop_back();
    }
    return result;
}

}  // namespace engine
