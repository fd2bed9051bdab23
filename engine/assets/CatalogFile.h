#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/BundleLocation.h"
#include "engine/assets/CatalogEntry.h"

namespace engine {

/// The catalog file (content/catalog.json), read and written:
///
/// ```
/// { "version": 1,
///   "assets": {
///     "Home":           { "kind": "scene",    "file": "scenes/home.json" },
///     "monster-walk":   { "kind": "template", "file": "prefabs/monster-walk.json" },
///     "level-forest-1": { "kind": "template", "file": "levels/level-forest-1.json", "packed": true },
///     "store-config":   { "kind": "text",     "file": "config/store.json" } },
///   "bundles": {} }
/// ```
///
/// The content packer turns each "packed" entry into `{ "kind": "template", "bundle":
/// "level-forest-1", "asset": "level-forest-1" }` and lists the bundle under "bundles" as
/// `{ "file": "bundles/level-forest-1.bundle", "crc": 123, "scrambled": true, "timeout": 0,
/// "retries": 0 }`. Keys are addresses (ContentPath::IsValidAddress); files are safe relative
/// paths (ContentPath::IsSafeRelative). Anything else is refused with the member named.
class CatalogFile {
public:
    static constexpr int VERSION = 1;

    std::map<std::string, CatalogEntry, std::less<>> assets;
    /// Bundles by name; `path` is left empty (the catalog fills it from its folder).
    std::map<std::string, BundleLocation, std::less<>> bundles;

    /// Reads catalog text; false with `error` ("source: assets.x.kind: ...") when it is not sound.
    static bool Parse(std::string_view text, std::string_view source, CatalogFile& out, std::string& error);
    /// The catalog as indented JSON text.
    std::string ToText() const;

    static const char* KindName(AssetKind kind);
};

}  // namespace engine
