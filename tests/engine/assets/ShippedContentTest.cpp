/*
 * Loads and builds the project's real content twice, from the source folder and from a packed copy
 * made on the spot. It first walks the JSON of each address, following prefabs through the
 * catalog, to collect the component types it names; addresses with an unregistered type are
 * skipped. Both catalogs then go through the same loop, so content that works from source but
 * breaks in packing shows up here. An error in the log fails the test even when the loads
 * themselves succeed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "ContentFolder.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/BundleScrambler.h"
#include "engine/assets/ContentPacker.h"
#include "engine/assets/LevelSource.h"
#include "engine/assets/LocalBundleProvider.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/File.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace assets_tests;

namespace {

// Adds the component types an object of a template file names (and those of the prefabs it
// copies, through the catalog) to `types`.
void CollectTypes(const AssetCatalog& catalog, const nlohmann::json& object, std::set<std::string>& types, int depth);

// Reads the file of an address and passes its objects to CollectTypes, which calls back here for
// each prefab it meets. An address that cannot be found, read or parsed adds no types, so it
// counts as buildable and the real load in the test reports the problem.
void CollectFileTypes(const AssetCatalog& catalog, const std::string& address, std::set<std::string>& types,
                      int depth) {
    const CatalogEntry* entry = catalog.Find(address);
    std::string text;
    // The depth limit ends prefabs that name each other in a circle. Depth starts at 0, so a chain
    // is followed through nine files, 0 to 8.
    if (depth > 8 || !entry || entry->file.empty() || !File::ReadAll(catalog.contentFolder() + "/" + entry->file, text))
        return;
    std::string levelTemplate, problem;
    // A level source has its own form and is turned into template JSON first. The result goes to a
    // separate string, so a failed conversion leaves `text` as it was read.
    if (LevelSource::IsSourceFile(entry->file) && LevelSource::ToTemplate(text, levelTemplate, problem))
        text = levelTemplate;
    // The false turns parse exceptions off; bad JSON, such as a plain text asset, comes back as a
    // discarded value instead.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return;
    // A scene keeps its roots in a list under "objects", while in a template the document is
    // itself the root object.
    if (json.contains("objects") && json["objects"].is_array()) {
        for (const auto& object : json["objects"]) CollectTypes(catalog, object, types, depth);
    } else {
        CollectTypes(catalog, json, types, depth);
    }
}

void CollectTypes(const AssetCatalog& catalog, const nlohmann::json& object, std::set<std::string>& types, int depth) {
    if (!object.is_object()) return;
    if (auto components = object.find("components"); components != object.end() && components->is_array()) {
        for (const auto& component : *components) {
            // The checks come first because get<std::string> throws when the value is not a
            // string.
            if (component.is_object() && component.contains("type") && component["type"].is_string())
                types.insert(component["type"].get<std::string>());
        }
    }
    // Only a step into another file raises the depth. Children stay at the same depth, since their
    // nesting ends with the document they are in.
    if (auto prefab = object.find("prefab"); prefab != object.end() && prefab->is_string())
        CollectFileTypes(catalog, prefab->get<std::string>(), types, depth + 1);
    if (auto children = object.find("children"); children != object.end() && children->is_array()) {
        for (const auto& child : *children) CollectTypes(catalog, child, types, depth);
    }
}

// True when every component type the address's template names is registered: the engine alone
// cannot build templates that carry game components (the game's content test builds those).
bool BuildableByTheEngine(const AssetCatalog& catalog, const std::string& address) {
    std::set<std::string> types;
    CollectFileTypes(catalog, address, types, 0);
    // An address that names no component leaves the set empty and so counts as buildable, text
    // assets included.
    for (const std::string& type : types) {
        if (!ComponentRegistry::Has(type)) return false;
    }
    return true;
}

// The content/ folder of the source tree: every address in its catalog loads and builds, also
// after packing, as the build step packs it.
TEST(ShippedContentTest, EveryAddressLoadsAndBuildsBeforeAndAfterPacking) {
    if (SourceDir().empty()) GTEST_SKIP() << "GAME_SOURCE_DIR is not set";
    // Has to come before the registry is asked below, or content with audio components would be
    // skipped.
    AudioModule::RegisterComponents();
    Harness harness;
    LogCapture log;
    std::string content = SourceDir() + "/content";
    ContentFolder out;
    ContentPacker::Report report = ContentPacker::Pack({content, out.File("packed"), true, Device::packageName});
    ASSERT_TRUE(report.ok) << (report.errors.empty() ? "" : report.errors.front());
    EXPECT_FALSE(report.bundles.empty());

    AssetCatalog source, packed;
    ASSERT_TRUE(source.Load(content + "/catalog.json"));
    ASSERT_TRUE(packed.Load(out.File("packed/catalog.json")));
    std::string key = BundleScrambler::KeyFor(Device::packageName);
    packed.SetBundleProvider(
        std::make_shared<LocalBundleProvider>([key](std::string& b) { BundleScrambler::Apply(b, key); }));
    // With an empty catalog the loops below would pass without checking anything.
    ASSERT_FALSE(source.Addresses().empty());
    EXPECT_EQ(source.Addresses(), packed.Addresses());
    std::set<std::string> skipped;
    for (const std::string& address : source.Addresses()) {
        // Worked out once from the sources and used for both catalogs, because the walk reads
        // plain files and the sources of packed levels are not copied to the output.
        if (!BuildableByTheEngine(source, address)) skipped.insert(address);
    }
    EXPECT_LT(skipped.size(), source.Addresses().size()) << "the engine builds some of the content";
    std::printf("[ShippedContentTest] %zu of %zu addresses carry game components and are left to the game's test\n",
                skipped.size(), source.Addresses().size());

    for (AssetCatalog* catalog : {&source, &packed}) {
        for (const std::string& address : catalog->Addresses()) {
            if (skipped.count(address)) continue;
            SCOPED_TRACE(address);
            std::string error;
            switch (catalog->Find(address)->kind) {
                case AssetKind::Text:
                    EXPECT_TRUE(catalog->LoadText(address, &error)) << error;
                    break;
                case AssetKind::Template:
                    EXPECT_TRUE(catalog->Instantiate(address, nullptr, &error)) << error;
                    break;
                // A scene can have several roots and Instantiate refuses it, so it is loaded first
                // and then built with InstantiateAll.
                case AssetKind::Scene: {
                    auto scene = catalog->LoadTemplate(address, &error);
                    ASSERT_TRUE(scene) << error;
                    TemplateError buildError;
                    EXPECT_TRUE(scene->InstantiateAll(nullptr, &buildError)) << buildError.ToString();
                    break;
                }
            }
        }
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

}  // namespace
