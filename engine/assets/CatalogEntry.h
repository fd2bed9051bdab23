#pragma once

#include <string>

namespace engine {

/// What an address names.
enum class AssetKind {
    /// An object template (level, prefab): instantiated.
    Template,
    /// A scene template: loaded as a scene.
    Scene,
    /// A text file (JSON configuration and the like).
    Text,
};

/// One address of the catalog: what it is and where its bytes are, either a file relative to
/// the content folder or an asset of a packed bundle.
struct CatalogEntry {
    std::string address;
    AssetKind kind = AssetKind::Template;
    /// The file relative to the content folder; empty when the asset is in a bundle.
    std::string file;
    /// The bundle (a key of the catalog's bundles) and the asset's name inside it.
    std::string bundle;
    std::string asset;
    /// In a source catalog: the content packer is to put this template into a bundle of its own.
    bool packed = false;

    bool inBundle() const { return !bundle.empty(); }
};

}  // namespace engine
