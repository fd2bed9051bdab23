#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The compact authoring form of a level ("*.level.json"): rows of tile characters and a legend
/// that says what each character stands for, turned into an ordinary object template (the
/// engine's own format) when content is packed, and when a content folder is read unpacked.
///
///     { "name": "level-example",
///       "cell": [1, 1], "origin": [0, -2],
///       "legend": {
///         "#": { "tile": { "name": "ground", "tag": "ground", "layer": 8, "components": [
///                  { "type": "SpriteRenderer", "m_sprite": "ground" }, { "type": "BoxCollider2D" } ] } },
///         "c": { "object": { "name": "coin", "prefab": "coin" }, "group": "coins" } },
///       "rows": [
///         "   c c c   ",
///         "###########" ],
///       "objects": [ { "name": "exit", "position": [9, -0.4] } ] }
///
/// The first row is the top; "origin" is the world position of the centre of the bottom-left
/// cell, "cell" the world size of a cell (both optional: [0, 0] and [1, 1]). ' ' and '.' are
/// empty cells. A "tile" entry is a template object made once per run of its character: a
/// horizontal run of cells becomes one object, and runs of the same span in adjacent rows merge
/// into one rectangle (unless the entry gives a "height"), so the physics world stays small. The
/// run's size goes into the fields its "fit" names ({"Type.field": "size" | "width" |
/// "height"}; by default the m_size of the tile's SpriteRenderer and BoxCollider2D). An "object"
/// entry is a template object placed at every cell of its character, optionally as children of
/// a "group" object. Both may give an "offset" [x, y] from the cell centre. The objects are named
/// after their entry, numbered ("coin-1", "coin-2", ... top row first, left to right) when
/// there are several. "objects" are template objects taken as they stand (placed prefabs with
/// overrides, triggers with their keys, ...). Any other key ("comment") passes through.
///
/// Every row has the same number of cells, and no object gives a key twice (a legend
/// character given twice would silently lose one meaning): such a source is refused with the
/// row and column, or the line and column in the file, where it goes wrong.
class LevelSource {
public:
    static constexpr size_t MAX_ROWS = 1000;
    static constexpr size_t MAX_COLUMNS = 10000;
    static constexpr size_t MAX_CELLS = 1000000;
    /// Limits on the world lengths a source gives (units): a cell's width and height and a
    /// tile's "height"; an "offset"; the "origin"; the level's width and height, and any
    /// "m_size" of a legend entry's or an object's components.
    static constexpr double MAX_CELL_SIZE = 100;
    static constexpr double MAX_OFFSET = 1000;
    static constexpr double MAX_ORIGIN = 100000;
    static constexpr double MAX_EXTENT = 20000;

    /// True for a file name in the authoring form (ends with ".level.json").
    static bool IsSourceFile(std::string_view file);
    /// Turns the text of a level source into the text of its template. False with `error`
    /// saying why (with the row and column, 1-based, of a bad cell) when it cannot; the caller
    /// names the file.
    static bool ToTemplate(std::string_view text, std::string& templateText, std::string& error);
};

}  // namespace engine
