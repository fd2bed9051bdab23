#include <gtest/gtest.h>

#include "ContentFolder.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/BundleScrambler.h"
#include "engine/assets/ContentPacker.h"
#include "engine/assets/LocalBundleProvider.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace assets_tests;

namespace {

// The content/ folder of the source tree: every address in its catalog loads and builds, also
// after packing, as the build step packs it.
TEST(ShippedContentTest, EveryAddressLoadsAndBuildsBeforeAndAfterPacking) {
    if (SourceDir().empty()) GTEST_SKIP() << "GAME_SOURCE_DIR is not set";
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
    ASSERT_FALSE(source.Addresses().empty());
    EXPECT_EQ(source.Addresses(), packed.Addresses());

    for (AssetCatalog* catalog : {&source, &packed}) {
        for (const std::string& address : catalog->Addresses()) {
            SCOPED_TRACE(address);
            std::string error;
            switch (catalog->Find(address)->kind) {
                case AssetKind::Text:
                    EXPECT_TRUE(catalog->LoadText(address, &error)) << error;
                    break;
                case AssetKind::Template:
                    EXPECT_TRUE(catalog->Instantiate(address, nullptr, &error)) << error;
                    break;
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
