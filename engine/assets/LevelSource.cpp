/*
 * Turns the text of a level source into the text of an object template. ToTemplate hands the text
 * to a fresh Converter, which reads the grid and the legend, scans the rows into tile runs and
 * placed cells, and checks extent and object count before it builds anything. It then builds the
 * children in the order tiles, placed cells, listed objects, and writes the result. The steps
 * share the converter's fields, so their order matters: the scan needs rows and legend, and naming
 * needs the scan's final counts. The first failure sets the error text and ends the conversion.
 */
#include "engine/assets/LevelSource.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/assets/TemplateLoader.h"
#include "engine/platform/OrderedJson.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view SUFFIX = ".level.json";
const char* const SOURCE_ONLY_KEYS[] = {"cell", "origin", "legend", "rows", "objects"};
// Unlike the top level, where unknown keys pass through, a legend entry may hold just these;
// "comment" is accepted and not read.
const char* const ENTRY_KEYS[] = {"tile", "object", "height", "fit", "offset", "group", "comment"};

bool IsEmptyCell(char c) { return c == ' ' || c == '.'; }

// A pair of numbers, each within +-limit.
bool ReadPair(const Json& j, double& x, double& y, double limit) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    x = j[0].get<double>();
    y = j[1].get<double>();
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x) <= limit && std::fabs(y) <= limit;
}

// Adds a member known to be new: nlohmann's ordered operator[] looks the key up by a linear
// scan, which makes an object of many keys cost their square.
void Append(Json& object, const std::string& key, Json value) {
    object.get_ref<Json::object_t&>().Container::emplace_back(key, std::move(value));
}

// What one legend character stands for.
struct Entry {
    bool tile = false;
    Json object;
    // Unset means the height follows from the rows the run covers. When set, Scan also stops
    // merging this tile down the rows.
    std::optional<double> height;
    std::vector<std::pair<std::string, std::string>> fit;  // ("Type.field", "size" | "width" | "height")
    double offsetX = 0, offsetY = 0;
    std::string group;
    std::string name;
    int count = 0;  // runs or cells made from it
};

// A rectangle of one tile character: columns c0..c1, rows top..bottom (indices from the top).
struct Run {
    char symbol;
    // Both ends are inclusive, so columns 0..10 are 11 cells and a run of one row has top equal to
    // bottom.
    size_t c0, c1, top, bottom;
};

struct Placed {
    char symbol;
    size_t column, row;
};

bool IsScalar(const Json& j) { return !j.is_object() && !j.is_array(); }

// Bytes that are not valid UTF-8 are replaced instead of making dump throw. Write also uses this
// to quote and escape object keys.
std::string Scalar(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// An object or list short and plain enough for one line: scalars and lists of scalars.
bool FitsOneLine(const Json& j) {
    size_t length = 0;
    for (const auto& [key, value] : j.items()) {
        if (value.is_object()) return false;
        if (value.is_array()) {
            for (const Json& item : value) {
                if (!IsScalar(item)) return false;
            }
        }
        length += key.size() + value.dump().size() + 4;
        if (length >= 100) return false;
    }
    return true;
}

// Writes JSON the way the level files are written by hand: objects one key a line, but short
// components, positions and sizes on one line.
void Write(const Json& j, int indent, std::string& out) {
    if (IsScalar(j)) {
        out += Scalar(j);
        return;
    }
    const bool object = j.is_object();
    const char* open = object ? "{" : "[";
    const char* close = object ? "}" : "]";
    // A list must also have at most 8 elements to stay on one line, while an object is judged by
    // FitsOneLine alone. Empty values come here too, so the branch below has at least one member
    // to write.
    if (j.empty() || (j.is_array() && FitsOneLine(j) && j.size() <= 8) || (object && FitsOneLine(j))) {
        out += object ? "{ " : "[";
        bool first = true;
        for (const auto& [key, value] : j.items()) {
            if (!first) out += ", ";
            first = false;
            if (object) out += Scalar(Json(key)) + ": ";
            Write(value, indent, out);
        }
        out += j.empty() ? (object ? "}" : "]") : (object ? " }" : "]");
        return;
    }
    out += open;
    out += "\n";
    size_t i = 0;
    for (const auto& [key, value] : j.items()) {
        out += std::string(static_cast<size_t>(indent) + 2, ' ');
        if (object) out += Scalar(Json(key)) + ": ";
        Write(value, indent + 2, out);
        // The counter is raised before the comparison, so the last member gets no comma, which
        // JSON would not accept.
        out += ++i < j.size() ? ",\n" : "\n";
    }
    out += std::string(static_cast<size_t>(indent), ' ') + close;
}

class Converter {
public:
    // Keeps a reference to the caller's string, which must outlive the converter. The fields below
    // fill up during a conversion and are not reset, so each text needs a new converter.
    explicit Converter(std::string& error) : m_error(error) {}

    bool Convert(std::string_view text, std::string& out) {
        // Strict: a legend character (or any key) given twice would silently lose one meaning.
        std::string why;
        OrderedJson::Options strict;
        strict.refuseRepeatedKeys = true;
        std::optional<Json> parsed = OrderedJson::Parse(text, &why, strict);
        if (!parsed) return Fail("not valid JSON: " + why);
        const Json& j = *parsed;
        if (!j.is_object()) return Fail("a level source is a JSON object with \"legend\" and \"rows\"");
        // The result gets its own "children" through Append, which does not look for an existing
        // key; letting one through would write the key twice.
        if (j.contains("children")) return Fail("children: list whole objects under \"objects\"");
        if (!ReadGrid(j) || !ReadLegend(j) || !Scan() || !WithinObjectLimit(j)) return false;
        Json children = Json::array();
        for (const Run& run : m_runs) children.push_back(TileObject(run));
        if (!PlaceObjects(children)) return false;
        // The test has to come before the lookup: operator[] on a const nlohmann object is
        // undefined for a missing key. The other optional keys are read the same way.
        if (j.contains("objects")) {
            const Json& objects = j["objects"];
            if (!objects.is_array()) return Fail("objects: wants a list of template objects");
            for (size_t i = 0; i < objects.size(); ++i) {
                const std::string where = "objects[" + std::to_string(i) + "]";
                if (!objects[i].is_object()) return Fail(where + ": wants a template object");
                if (!SizesWithin(where, objects[i])) return false;
                // Copied as it stands, with no renaming, numbering or placing; of its contents
                // only the sizes have been checked.
                children.push_back(objects[i]);
            }
        }
        Json level = Json::object();
        // Copies the remaining top-level keys in source order, so "name" and any "comment" come
        // ahead of "children" in the template.
        for (const auto& [key, value] : j.items()) {
            bool sourceOnly = false;
            for (const char* k : SOURCE_ONLY_KEYS) sourceOnly = sourceOnly || key == k;
            if (!sourceOnly) Append(level, key, value);
        }
        Append(level, "children", std::move(children));
        out.clear();
        Write(level, 0, out);
        out += "\n";
        return true;
    }

private:
    // Returns false so that a check can report and leave in one statement.
    bool Fail(const std::string& why) {
        m_error = why;
        return false;
    }

    bool ReadGrid(const Json& j) {
        // Without the key the defaults of the fields stay, a cell of 1 by 1. ReadPair bounds the
        // size from above and below, but lets zero and negatives by, hence the two extra tests.
        if (j.contains("cell") &&
            (!ReadPair(j["cell"], m_cellW, m_cellH, LevelSource::MAX_CELL_SIZE) || m_cellW <= 0 || m_cellH <= 0)) {
            return Fail("cell: wants [width, height], both above 0 and at most " + Units(LevelSource::MAX_CELL_SIZE));
        }
        if (j.contains("origin") && !ReadPair(j["origin"], m_originX, m_originY, LevelSource::MAX_ORIGIN)) {
            return Fail("origin: wants [x, y], the centre of the bottom-left cell, within +-" +
                        Units(LevelSource::MAX_ORIGIN));
        }
        if (!j.contains("rows") || !j["rows"].is_array()) return Fail("rows: wants a list of rows of tile characters");
        const Json& rows = j["rows"];
        if (rows.size() > LevelSource::MAX_ROWS)
            return Fail("rows: more than " + std::to_string(LevelSource::MAX_ROWS));
        size_t cells = 0;
        for (size_t r = 0; r < rows.size(); ++r) {
            if (!rows[r].is_string()) return Fail("row " + std::to_string(r + 1) + ": wants text");
            std::string row = rows[r].get<std::string>();
            // Tested before the characters are looked at, so an overlong row is refused without a
            // walk through it.
            if (row.size() > LevelSource::MAX_COLUMNS) {
                return Fail("row " + std::to_string(r + 1) + ": longer than " +
                            std::to_string(LevelSource::MAX_COLUMNS) + " cells");
            }
            for (size_t c = 0; c < row.size(); ++c) {
                auto ch = static_cast<unsigned char>(row[c]);
                // A char may be signed; as unsigned, the bytes of a multi-byte UTF-8 character are
                // 0x80 or more and fail here. One byte a cell is what lets a string index serve as
                // the column.
                if (ch < 0x20 || ch > 0x7e) {
                    return Fail(Cell(r, c) + ": tile characters are printable ASCII (one byte a cell)");
                }
            }
            // Rows of one length: a short or long row is almost always a slipped edit, and the
            // cells beside it would silently shift.
            if (r > 0 && row.size() != m_rows.front().size()) {
                const size_t width = m_rows.front().size();
                // Points at the first missing or surplus cell. With a first row of 11 cells, a row
                // of 9 is reported at column 10 and a row of 13 at column 12.
                return Fail(Cell(r, std::min(row.size(), width)) + ": the row has " + std::to_string(row.size()) +
                            " cells, the first row " + std::to_string(width));
            }
            cells += row.size();
            m_rows.push_back(std::move(row));
        }
        // A limit of its own, since rows and columns can each be within theirs: 200 rows of 6000
        // cells make 1,200,000.
        if (cells > LevelSource::MAX_CELLS)
            return Fail("rows: more than " + std::to_string(LevelSource::MAX_CELLS) + " cells");
        return true;
    }

    // The cast drops the decimals std::to_string would print for a double, so 100.0 reads "100
    // units". It suits the limits because they are whole numbers.
    static std::string Units(double value) { return std::to_string(static_cast<long long>(value)) + " units"; }

    // Takes indices from 0 and prints them from 1, as an editor counts.
    static std::string Cell(size_t row, size_t column) {
        return "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1);
    }

    bool ReadLegend(const Json& j) {
        if (!j.contains("legend") || !j["legend"].is_object()) return Fail("legend: wants an object of characters");
        for (const auto& [key, value] : j["legend"].items()) {
            const std::string where = "legend '" + key + "'";
            // The length is tested first, so key[0] is looked at only when there is exactly one
            // byte. A character outside ASCII takes several bytes in UTF-8 and is refused by that
            // same test.
            if (key.size() != 1 || IsEmptyCell(key[0]) || static_cast<unsigned char>(key[0]) < 0x21 ||
                static_cast<unsigned char>(key[0]) > 0x7e) {
                return Fail(where + ": a legend key is one printable character other than ' ' and '.'");
            }
            // The entry is created in the map and filled in place. It starts out blank because the
            // strict parse refuses a repeated legend character, so its fit list cannot collect the
            // fields of two entries.
            if (!ReadEntry(where, value, m_legend[key[0]])) return false;
        }
        return true;
    }

    bool ReadEntry(const std::string& where, const Json& j, Entry& entry) {
        if (!j.is_object()) return Fail(where + ": wants {\"tile\": {...}} or {\"object\": {...}}");
        for (const auto& [key, value] : j.items()) {
            bool known = false;
            for (const char* k : ENTRY_KEYS) known = known || key == k;
            if (!known) return Fail(where + ": unknown key '" + key + "'");
        }
        // The two answers are equal when both keys are present or neither is, and both cases are
        // wrong.
        if (j.contains("tile") == j.contains("object")) return Fail(where + ": wants either \"tile\" or \"object\"");
        entry.tile = j.contains("tile");
        entry.object = j[entry.tile ? "tile" : "object"];
        if (!entry.object.is_object()) return Fail(where + ": the template object wants a JSON object");
        if (!entry.object.contains("name") || !entry.object["name"].is_string() ||
            entry.object["name"].get<std::string>().empty()) {
            return Fail(where + ": the template object wants a \"name\"");
        }
        entry.name = entry.object["name"].get<std::string>();
        // AtCell appends a position of its own without looking for one, so a position here would
        // appear twice in the object.
        if (entry.object.contains("position")) return Fail(where + ": the rows place it; move it with \"offset\"");
        if (!SizesWithin(where, entry.object)) return false;
        if (j.contains("offset") && !ReadPair(j["offset"], entry.offsetX, entry.offsetY, LevelSource::MAX_OFFSET)) {
            return Fail(where + ": offset: wants [x, y] within +-" + Units(LevelSource::MAX_OFFSET));
        }
        if (j.contains("group")) {
            if (entry.tile || !j["group"].is_string() || j["group"].get<std::string>().empty() ||
                j["group"].get<std::string>().find('/') != std::string::npos) {
                return Fail(where + ": group: wants the name of a parent object (objects only)");
            }
            entry.group = j["group"].get<std::string>();
        }
        if (j.contains("height")) {
            // The comparisons are negated so that a value that compares false with everything, as
            // NaN does, is refused too.
            if (!entry.tile || !j["height"].is_number() || !(j["height"].get<double>() > 0) ||
                !(j["height"].get<double>() <= LevelSource::MAX_CELL_SIZE)) {
                return Fail(where + ": height: wants a number above 0 and at most " +
                            Units(LevelSource::MAX_CELL_SIZE) + " (tiles only)");
            }
            entry.height = j["height"].get<double>();
        }
        return ReadFit(where, j, entry);
    }

    // The sizes ("m_size") a template object and its children give their components: a size
    // beyond the level's own largest extent is a slip that would break drawing and physics.
    bool SizesWithin(const std::string& where, const Json& object) {
        if (object.contains("components") && object["components"].is_array()) {
            for (const Json& component : object["components"]) {
                if (!component.is_object() || !component.contains("m_size")) continue;
                double w = 0, h = 0;
                if (!ReadPair(component["m_size"], w, h, LevelSource::MAX_EXTENT)) {
                    return Fail(where + ": m_size: wants [width, height] within +-" + Units(LevelSource::MAX_EXTENT));
                }
            }
        }
        if (object.contains("children") && object["children"].is_array()) {
            for (const Json& child : object["children"]) {
                if (child.is_object() && !SizesWithin(where, child)) return false;
            }
        }
        return true;
    }

    // Decides which component fields take the run's size. An explicit "fit" replaces the defaults
    // instead of adding to them.
    bool ReadFit(const std::string& where, const Json& j, Entry& entry) {
        if (!j.contains("fit")) {
            if (!entry.tile) return true;
            // One branch is a temporary, so the conditional yields a copy, which the reference
            // keeps alive to the end of the block. The loop below makes its range the same way,
            // and a missing or non-list value simply gives no rounds.
            const Json& components = entry.object.contains("components") ? entry.object["components"] : Json();
            for (const Json& component : components.is_array() ? components : Json::array()) {
                if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) continue;
                const std::string type = component["type"].get<std::string>();
                if (type == "SpriteRenderer" || type == "BoxCollider2D")
                    entry.fit.push_back({type + ".m_size", "size"});
            }
            // A run whose size goes nowhere would draw and collide as one cell: surely a slip.
            if (entry.fit.empty()) return Fail(where + ": nothing takes the run's size; name the fields in \"fit\"");
            return true;
        }
        if (!entry.tile || !j["fit"].is_object())
            return Fail(where + ": fit: wants {\"Type.field\": \"size\"} (tiles only)");
        for (const auto& [field, what] : j["fit"].items()) {
            size_t dot = field.find('.');
            // Exactly one dot with text on both sides: "BoxCollider2D.m_size" passes, while
            // ".m_size", "BoxCollider2D." and "a.b.c" do not. TileObject splits at the dot without
            // testing again.
            bool goodField = dot != std::string::npos && dot > 0 && dot + 1 < field.size() &&
                             field.find('.', dot + 1) == std::string::npos;
            bool goodWhat = what.is_string() && (what == "size" || what == "width" || what == "height");
            if (!goodField || !goodWhat) {
                return Fail(where + ": fit: '" + field +
                            "' wants \"size\", \"width\" or \"height\" (keys as \"Type.field\")");
            }
            entry.fit.push_back({field, what.get<std::string>()});
        }
        return true;
    }

    // Finds the tile runs (merged down the rows) and the placed cells, in reading order.
    bool Scan() {
        // The value is an index into m_runs and not a pointer, since push_back may move the runs.
        std::map<std::tuple<char, size_t, size_t>, size_t> open;  // span -> run reaching the row above
        for (size_t r = 0; r < m_rows.size(); ++r) {
            const std::string& row = m_rows[r];
            std::map<std::tuple<char, size_t, size_t>, size_t> next;
            for (size_t c = 0; c < row.size();) {
                char symbol = row[c];
                if (IsEmptyCell(symbol)) {
                    ++c;
                    continue;
                }
                auto it = m_legend.find(symbol);
                // Refusing unknown characters here is what lets TileObject and PlaceObjects use
                // m_legend[...] later without creating blank entries.
                if (it == m_legend.end()) {
                    return Fail(Cell(r, c) + ": '" + std::string(1, symbol) + "' is not in the legend");
                }
                Entry& entry = it->second;
                if (!entry.tile) {
                    m_placed.push_back({symbol, c, r});
                    ++entry.count;
                    ++c;
                    continue;
                }
                size_t end = c;
                while (end + 1 < row.size() && row[end + 1] == symbol) ++end;
                auto span = std::make_tuple(symbol, c, end);
                auto above = open.find(span);
                // An entry with a fixed height starts a new run in each row, so a stack of three
                // such rows gives three objects.
                if (above != open.end() && !entry.height) {
                    // The merged stretch is not counted again, as entry.count has to equal the
                    // number of objects made for NextName to choose rightly.
                    m_runs[above->second].bottom = r;
                    next[span] = above->second;
                } else {
                    next[span] = m_runs.size();
                    m_runs.push_back({symbol, c, end, r, r});
                    ++entry.count;
                }
                c = end + 1;
            }
            // Only spans seen in this row are carried on, so a gap of one row ends a run and the
            // same span further down starts a new one.
            open = std::move(next);
        }
        return true;
    }

    // The level's size in the world, and the objects it would make, checked before any is made.
    bool WithinObjectLimit(const Json& j) {
        const size_t columns = m_rows.empty() ? 0 : m_rows.front().size();
        // Cell size and cell count can each be allowed and still give too large a level: 300
        // columns of 100 units are 30000, above the 20000 limit. The product is taken in double,
        // as the cell size may be a fraction.
        if (static_cast<double>(columns) * m_cellW > LevelSource::MAX_EXTENT ||
            static_cast<double>(m_rows.size()) * m_cellH > LevelSource::MAX_EXTENT) {
            return Fail("rows: the level is larger than " + Units(LevelSource::MAX_EXTENT) + " across");
        }
        size_t objects = m_runs.size() + m_placed.size();
        // The list has not been checked yet at this point; a value of another type is left out of
        // the count and refused later in Convert.
        if (j.contains("objects") && j["objects"].is_array()) objects += j["objects"].size();
        if (objects > TemplateLoader::MAX_OBJECTS) {
            return Fail("rows: more than " + std::to_string(TemplateLoader::MAX_OBJECTS) + " objects");
        }
        return true;
    }

    // World position of a cell centre. The column may be a half, for the middle of an even run:
    // columns 0..3 give 1.5.
    double CellX(double column) const { return m_originX + column * m_cellW; }
    double CellY(double rowFromTop) const {
        // Rows count down from the top while y grows upward, so the index is flipped. With 2 rows,
        // origin y -2 and cells of 1, row 0 lies at -2 + (2 - 1 - 0) * 1 = -1 and row 1 at -2. The
        // row count becomes a double first, so the subtraction cannot wrap around as size_t would.
        return m_originY + (static_cast<double>(m_rows.size()) - 1 - rowFromTop) * m_cellH;
    }

    // A single object keeps the plain name; several get "-1", "-2" and so on in the order of the
    // calls. The count must be final by the first call, or early objects would be named
    // differently from later ones.
    std::string NextName(Entry& entry, std::map<char, int>& numbers, char symbol) {
        if (entry.count == 1) return entry.name;
        return entry.name + "-" + std::to_string(++numbers[symbol]);
    }

    Json TileObject(const Run& run) {
        Entry& entry = m_legend[run.symbol];
        // For a run over columns 0..10 in one row with cells of 1 by 1, the width is 10 - 0 + 1 =
        // 11, the height 1 and the centre column 5.
        double width = static_cast<double>(run.c1 - run.c0 + 1) * m_cellW;
        double height = entry.height ? *entry.height : static_cast<double>(run.bottom - run.top + 1) * m_cellH;
        Json object =
            AtCell(entry.object, NextName(entry, m_numbers, run.symbol), CellX((run.c0 + run.c1) / 2.0) + entry.offsetX,
                   CellY((run.top + run.bottom) / 2.0) + entry.offsetY);
        for (const auto& [field, what] : entry.fit) {
            size_t dot = field.find('.');
            Json value = what == "size" ? Json::array({width, height}) : Json(what == "width" ? width : height);
            // Runs after AtCell on the finished copy, so the legend's own object stays unchanged
            // for the next run.
            SetField(object, field.substr(0, dot), field.substr(dot + 1), value);
        }
        return object;
    }

    // A copy of a legend object with its name and position, the position written before the
    // components and children so that the template reads as a hand-written one.
    static Json AtCell(const Json& object, const std::string& name, double x, double y) {
        Json placed = Json::object();
        // The name is written first wherever it stood in the legend, and the loop skips the old
        // one so that it is not repeated.
        Append(placed, "name", name);
        bool positioned = false;
        for (const auto& [key, value] : object.items()) {
            if ((key == "components" || key == "children") && !positioned) {
                Append(placed, "position", {x, y});
                positioned = true;
            }
            if (key != "name") Append(placed, key, value);
        }
        // An object with neither components nor children gets its position at the end.
        if (!positioned) Append(placed, "position", {x, y});
        return placed;
    }

    // Sets a field of the object's component entry of `type`, adding the entry when it has none.
    static void SetField(Json& object, const std::string& type, const std::string& field, const Json& value) {
        // Also replaces a "components" value that is not a list, since push_back below needs an
        // array.
        if (!object.contains("components") || !object["components"].is_array()) object["components"] = Json::array();
        for (Json& component : object["components"]) {
            if (component.is_object() && component.contains("type") && component["type"] == type) {
                component[field] = value;
                // Stops at the first component of the type; a second one of the same type keeps
                // its own value.
                return;
            }
        }
        object["components"].push_back({{"type", type}, {field, value}});
    }

    bool PlaceObjects(Json& children) {
        std::map<char, int> numbers;
        // Holds indices because children grows during the loop, and a reference into it could be
        // left dangling.
        std::map<std::string, size_t> groups;  // group name -> index in children
        for (const Placed& cell : m_placed) {
            Entry& entry = m_legend[cell.symbol];
            Json object = AtCell(entry.object, NextName(entry, numbers, cell.symbol),
                                 CellX(static_cast<double>(cell.column)) + entry.offsetX,
                                 CellY(static_cast<double>(cell.row)) + entry.offsetY);
            if (entry.group.empty()) {
                children.push_back(std::move(object));
                continue;
            }
            auto group = groups.find(entry.group);
            if (group == groups.end()) {
                // The index is taken before the push, which makes it the place the new parent is
                // about to get. The parent therefore stands where its first member was met, and
                // later members join it there.
                group = groups.emplace(entry.group, children.size()).first;
                children.push_back({{"name", entry.group}, {"children", Json::array()}});
            }
            // Members keep the position worked out from the grid; the parent is written with no
            // position of its own.
            children[group->second]["children"].push_back(std::move(object));
        }
        return true;
    }

    std::string& m_error;
    double m_cellW = 1, m_cellH = 1, m_originX = 0, m_originY = 0;
    std::vector<std::string> m_rows;
    std::map<char, Entry> m_legend;
    std::vector<Run> m_runs;
    std::vector<Placed> m_placed;
    // Numbers used so far for each tile character. PlaceObjects keeps a separate map, which cannot
    // clash with this one because a character is either a tile or an object.
    std::map<char, int> m_numbers;
};

}  // namespace

bool LevelSource::IsSourceFile(std::string_view file) {
    // The strict comparison refuses a bare ".level.json" with no name before it, and keeps the
    // subtraction from wrapping on shorter names.
    return file.size() > SUFFIX.size() && file.substr(file.size() - SUFFIX.size()) == SUFFIX;
}

bool LevelSource::ToTemplate(std::string_view text, std::string& templateText, std::string& error) {
    // The result is built in a local string, so templateText keeps its old value when the
    // conversion fails.
    std::string out;
    try {
        if (!Converter(error).Convert(text, out)) return false;
    } catch (const Json::exception& e) {  // a value of a type no check foresaw
        error = std::string("cannot be turned into a template: ") + e.what();
        return false;
    }
    templateText = std::move(out);
    return true;
}

}  // namespace engine
