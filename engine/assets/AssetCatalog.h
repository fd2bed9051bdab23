#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/BundleProvider.h"
#include "engine/assets/CatalogEntry.h"
#include "engine/assets/CatalogFile.h"
#include "engine/assets/JsonRecord.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"

namespace engine {

class GameObject;
class Transform;

/// The content catalog: address keys ("level-forest-1", "monster-walk", "Home") mapped to
/// templates, scenes and text files, loaded and instantiated by address.
///
/// An address is only ever looked up in the catalog. It is never turned into a path, and one
/// that is not a valid address (letters, digits, '-' and '_': no dots, no separators) or not in
/// the catalog is refused with an error line, so a name from remote configuration cannot reach
/// any other file. The catalog's own file names stay inside its folder.
///
/// Templates are read once and kept while a handle holds them (synchronous loads keep them
/// until UnloadUnused or Clear); prefabs are loaded through the catalog too. Packed templates
/// come from bundles through the BundleProvider hook.
///
/// Asynchronous requests complete in a later frame (at the earliest the next one), in the
/// timed-sequence phase; among requests ready in the same frame, higher priority completes
/// first. They need a running engine. Main thread only.
class AssetCatalog {
public:
    AssetCatalog();
    ~AssetCatalog();
    AssetCatalog(const AssetCatalog&) = delete;
    AssetCatalog& operator=(const AssetCatalog&) = delete;

    /// The engine-wide catalog.
    static AssetCatalog& Main();

    /// Reads a catalog file; the files it names are relative to its folder. On failure (logged)
    /// the catalog keeps what it had.
    bool Load(const std::string& catalogFile);
    /// Takes a catalog read elsewhere, with the folder its files are relative to.
    void Load(const CatalogFile& catalog, std::string contentFolder);
    /// Forgets every address and cached template; pending requests fail.
    void Clear();
    /// The folder the catalog's files are relative to.
    const std::string& contentFolder() const;

    /// Letters, digits, '-' and '_', 1 to 128 of them.
    static bool IsValidAddress(std::string_view address);
    /// The entry of an address, or nullptr (also for an invalid address).
    const CatalogEntry* Find(std::string_view address) const;
    bool Contains(std::string_view address) const { return Find(address) != nullptr; }
    /// Every address, sorted.
    std::vector<std::string> Addresses() const;

    /// Replaces the bundle provider (the game frame installs its unscrambling one). The default
    /// is a LocalBundleProvider without an unscrambler.
    void SetBundleProvider(std::shared_ptr<BundleProvider> provider);
    BundleProvider& bundleProvider() const;

    /// The template (or scene template) of an address, loaded now; nullptr with `error` set
    /// (and logged) when it cannot be.
    std::shared_ptr<const Template> LoadTemplate(std::string_view address, std::string* error = nullptr);
    /// The text asset of an address, read now.
    std::shared_ptr<const TextAsset> LoadText(std::string_view address, std::string* error = nullptr);
    /// Reads the text asset of an address into a plain record, by the JsonRecord rules (absent
    /// members keep their values, unknown ones are ignored). False (logged) when the text cannot
    /// be read or used; the record then keeps its values.
    template <class T>
    bool LoadRecord(std::string_view address, T& record) {
        std::shared_ptr<const TextAsset> text = LoadText(address);
        return text && JsonRecord::FromText(text->text, record, text->file);
    }
    /// Builds the template of an address under `parent` (in its local space) now.
    GameObject* Instantiate(std::string_view address, Transform* parent = nullptr, std::string* error = nullptr);
    /// True when the template of the address is in the cache (no loading needed).
    bool IsLoaded(std::string_view address) const;

    /// Loads a template (or scene template) in a later frame.
    AssetHandle<Template> LoadTemplateAsync(std::string_view address, int priority = 0);
    /// Reads a text asset in a later frame.
    AssetHandle<TextAsset> LoadTextAsync(std::string_view address, int priority = 0);
    /// Loads and builds a template under `parent` (in its local space) in a later frame. When
    /// the parent is destroyed first, the request fails. Releasing the handle destroys the object.
    AssetHandle<GameObject> InstantiateAsync(std::string_view address, Transform* parent = nullptr, int priority = 0);

    /// Drops the cached templates that no handle holds.
    void UnloadUnused();
    /// Number of cached templates.
    size_t cachedCount() const;

private:
    struct Impl;
    std::shared_ptr<Impl> m_impl;
};

}  // namespace engine
