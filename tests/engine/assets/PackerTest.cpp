/*
 * Packs a small content folder written by the fixture and checks that the packed copy loads the
 * same as the sources. Pack turns the assets marked as packed into scrambled bundles and copies
 * the rest, and an AssetCatalog then reads the result through a provider that undoes the
 * scrambling. Packer and provider derive their key from the same application id, so the two sides
 * must agree on it. Other tests cover a missing or wrong key, altered bytes, loads that wait for
 * their provider, and output folders the packer refuses to touch.
 */
#include <gtest/gtest.h>

#include "ContentFolder.h"
#include "TestComponents.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/BundleScrambler.h"
#include "engine/assets/ContentPacker.h"
#include "engine/assets/LocalBundleProvider.h"
#include "engine/core/Transform.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace assets_tests;

namespace {

// Goes to the packer and to BundleScrambler::KeyFor, so the key used for reading matches the one
// used for packing.
const char* APP_ID = "com.example.game";

// Every part of two templates that building depends on.
void ExpectSameTemplate(const Template& a, const Template& b) {
    EXPECT_EQ(a.name(), b.name());
    EXPECT_EQ(a.isScene(), b.isScene());
    // Fatal because the loop below indexes both lists by the size of `a`; a shorter `b` would be
    // read past its end. ASSERT leaves this helper only, so the calling test still goes on to its
    // next address.
    ASSERT_EQ(a.nodes().size(), b.nodes().size());
    for (size_t i = 0; i < a.nodes().size(); ++i) {
        const TemplateNode& x = a.nodes()[i];
        const TemplateNode& y = b.nodes()[i];
        SCOPED_TRACE(x.path);
        EXPECT_EQ(x.path, y.path);
        EXPECT_EQ(x.parent, y.parent);
        EXPECT_EQ(x.tag, y.tag);
        EXPECT_EQ(x.layer, y.layer);
        EXPECT_EQ(x.active, y.active);
        EXPECT_EQ(x.position, y.position);
        EXPECT_EQ(x.rotation, y.rotation);
        EXPECT_EQ(x.scale, y.scale);
        ASSERT_EQ(x.components.size(), y.components.size());
        for (size_t c = 0; c < x.components.size(); ++c) {
            EXPECT_EQ(x.components[c].type, y.components[c].type);
            EXPECT_EQ(x.components[c].enabled, y.components[c].enabled);
            // Compared through their printed form, so a mismatch shows both sets of fields as text
            // in the failure message.
            EXPECT_EQ(FieldValue(x.components[c].fields).ToString(), FieldValue(y.components[c].fields).ToString());
        }
    }
}

// A provider that completes only when told, to show loads that wait for their bundle.
class DeferredProvider final : public BundleProvider {
public:
    // The lambda keeps its own copy of the key, since the constructor's parameter is gone by the
    // time a bundle is read.
    explicit DeferredProvider(std::string key) : m_local([key](std::string& b) { BundleScrambler::Apply(b, key); }) {}
    void Provide(std::shared_ptr<BundleRequest> request) override {
        // The callback below is stored with the request itself. Holding a shared pointer there
        // would make the request own itself and keep it alive for good, so the callback holds a
        // weak one and does nothing once the request is gone. It also holds `this`, so the
        // provider has to outlive requests that may still be forced.
        std::weak_ptr<BundleRequest> weak = request;
        request->SetCompleteNow([this, weak] {
            if (auto r = weak.lock()) m_local.Provide(r);
        });
        // Comes last, because the move empties `request`, which the lines above still need.
        pending.push_back(std::move(request));
    }
    // Serves the queued requests in the order they came, then forgets them. A request completed
    // through its own callback stays in the list until this runs.
    void CompleteAll() {
        for (auto& request : pending) m_local.Provide(request);
        pending.clear();
    }
    // Public so that a test can count the requests still waiting.
    std::vector<std::shared_ptr<BundleRequest>> pending;

private:
    LocalBundleProvider m_local;
};

class PackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestComponents();
        Journal().clear();
        // Only the two levels are marked as packed, so they alone become bundles. The prefab, the
        // scene and the text show that the other kinds are carried over as plain files.
        m_content.Write("catalog.json", R"({
          "version": 1,
          "assets": {
            "monster": { "kind": "template", "file": "prefabs/monster.json" },
            "level-a": { "kind": "template", "file": "levels/level-a.json", "packed": true },
            "level-b": { "kind": "template", "file": "levels/level-b.json", "packed": true },
            "Home": { "kind": "scene", "file": "scenes/home.json" },
            "notes": { "kind": "text", "file": "config/notes.txt" }
          } })");
        m_content.Write("prefabs/monster.json", R"({"components": [ {"type": "Mover", "m_gun": {"ref": "gun"}} ],
                                                   "children": [ {"name": "gun", "components": [ {"type": "Gun"} ]} ]})");
        // The door's key is a path into the copy of the monster prefab, and the level sets m_speed
        // on a component the prefab brings, so the packed form has to keep both references and
        // overrides.
        m_content.Write("levels/level-a.json", R"({"children": [
            {"name": "ground", "tag": "ground", "position": [0, -2], "scale": [40, 1]},
            {"name": "m", "prefab": "monster", "position": [3, 0], "components": [ {"type": "Mover", "m_speed": 2} ]},
            {"name": "door", "components": [ {"type": "Door", "m_key": {"ref": "../m/gun"}} ]} ]})");
        // Covers a rotation and an inactive object, which level-a leaves at their defaults.
        m_content.Write("levels/level-b.json",
                        R"({"rotation": 45, "children": [ {"name": "only", "active": false} ]})");
        m_content.Write("scenes/home.json", R"({"objects": [ {"name": "camera"} ]})");
        m_content.Write("config/notes.txt", "plain text\n");
        m_out = m_output.File("packed");
    }

    // Packs into the current m_out, so a test can point it at another folder first. Passing false
    // leaves the bundles unscrambled, which lets a test look for the marker at their start.
    ContentPacker::Report Pack(bool scramble = true) {
        return ContentPacker::Pack({m_content.path(), m_out, scramble, APP_ID});
    }

    // Makes a separate provider on each call. The key is captured by value, because the provider
    // lives on after this function returns.
    std::shared_ptr<LocalBundleProvider> Unscrambling() {
        std::string key = BundleScrambler::KeyFor(APP_ID);
        return std::make_shared<LocalBundleProvider>([key](std::string& bytes) { BundleScrambler::Apply(bytes, key); });
    }

    Harness m_harness;
    ContentFolder m_content;
    ContentFolder m_output;
    std::string m_out;
};

TEST_F(PackerTest, PackedTemplatesRoundTripThroughScrambledBundles) {
    ContentPacker::Report report = Pack();
    ASSERT_TRUE(report.ok) << (report.errors.empty() ? "" : report.errors.front());
    EXPECT_EQ(report.bundles, (std::vector<std::string>{"bundles/level-a.bundle", "bundles/level-b.bundle"}));

    // The level sources stay behind; everything else is copied; the bundles do not read as text.
    ContentFolder& out = m_output;
    EXPECT_FALSE(out.Exists("packed/levels/level-a.json"));
    EXPECT_FALSE(out.Exists("packed/levels/level-b.json"));
    EXPECT_EQ(out.Read("packed/prefabs/monster.json"), m_content.Read("prefabs/monster.json"));
    EXPECT_EQ(out.Read("packed/config/notes.txt"), "plain text\n");
    std::string bundleBytes = out.Read("packed/bundles/level-a.bundle");
    // RGAB is what an unscrambled bundle starts with, as the repacking test below shows, so a
    // scrambled one must start with something else.
    EXPECT_NE(bundleBytes.substr(0, 4), "RGAB");
    // An object of level-a is named "ground", so finding the word would mean that the level's text
    // is still readable.
    EXPECT_EQ(bundleBytes.find("ground"), std::string::npos);

    // `source` reads the original files and needs no provider; `packed` needs one before its first
    // level is loaded.
    AssetCatalog source, packed;
    ASSERT_TRUE(source.Load(m_content.File("catalog.json")));
    ASSERT_TRUE(packed.Load(m_out + "/catalog.json"));
    ASSERT_TRUE(packed.Find("level-a"));
    EXPECT_TRUE(packed.Find("level-a")->inBundle());
    auto provider = Unscrambling();
    packed.SetBundleProvider(provider);

    // Mixes bundled and plain addresses, since callers use the same LoadTemplate for both.
    for (const char* address : {"level-a", "level-b", "monster", "Home"}) {
        SCOPED_TRACE(address);
        std::string error;
        auto original = source.LoadTemplate(address, &error);
        ASSERT_TRUE(original) << error;
        auto fromPack = packed.LoadTemplate(address, &error);
        ASSERT_TRUE(fromPack) << error;
        ExpectSameTemplate(*original, *fromPack);
    }
    EXPECT_EQ(packed.LoadText("notes")->text, "plain text\n");

    GameObject* level = packed.Instantiate("level-a");
    ASSERT_TRUE(level);
    // From the door, "../m/gun" goes up to the level and down into the monster copy. It has to end
    // at the gun of this instance, so the objects are compared by address.
    EXPECT_EQ(level->transform().Find("door")->gameObject().GetComponent<Door>()->m_key.Get(),
              &level->transform().Find("m/gun")->gameObject());

    // The provider's cache serves a bundle again until it is unloaded; then it is read anew.
    EXPECT_EQ(provider->loadCount(), 2);
    packed.UnloadUnused();
    ASSERT_TRUE(packed.LoadTemplate("level-a"));
    EXPECT_EQ(provider->loadCount(), 2);
    // Clearing the provider also makes the catalog report level-a as not loaded, so the next load
    // reads its bundle again and the count goes from 2 to 3.
    provider->Clear();
    EXPECT_FALSE(packed.IsLoaded("level-a"));
    ASSERT_TRUE(packed.LoadTemplate("level-a"));
    EXPECT_EQ(provider->loadCount(), 3);
}

TEST_F(PackerTest, BundlesThatCannotBeUnscrambledOrCheckedFailWithAReason) {
    ASSERT_TRUE(Pack().ok);
    LogCapture log;
    struct Case {
        const char* what;
        std::shared_ptr<BundleProvider> provider;
        const char* reason;
    };
    std::string wrongKey = BundleScrambler::KeyFor("com.other.game");
    // Without an unscrambler the loader can tell that the bundle is scrambled and says so. With
    // the wrong key the bytes come out as something else, which is then refused as not being a
    // bundle.
    const Case cases[] = {
        {"no unscrambler", std::make_shared<LocalBundleProvider>(), "is scrambled and no unscrambler is set"},
        {"another key",
         std::make_shared<LocalBundleProvider>([wrongKey](std::string& b) { BundleScrambler::Apply(b, wrongKey); }),
         "not a bundle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new catalog for each case, so that nothing loaded in one can serve the next.
        AssetCatalog packed;
        ASSERT_TRUE(packed.Load(m_out + "/catalog.json"));
        packed.SetBundleProvider(c.provider);
        std::string error;
        EXPECT_EQ(packed.Instantiate("level-a", nullptr, &error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(packed.Instantiate("monster"));  // plain files still load
    }

    // A bundle changed after packing fails its CRC check.
    std::string key = BundleScrambler::KeyFor(APP_ID);
    std::string bytes = m_output.Read("packed/bundles/level-b.bundle");
    // Apply works both ways: with the same key, the first call unscrambles and the second
    // scrambles again. The change in between is made to the plain bytes, so the bundle still
    // unscrambles and the checksum is what catches it.
    BundleScrambler::Apply(bytes, key);
    // Flipping the lowest bit changes the byte whatever its value was. In a bundle of 100 bytes
    // this is byte 97, well away from the marker at the front.
    bytes[bytes.size() - 3] ^= 0x01;
    BundleScrambler::Apply(bytes, key);
    m_output.Write("packed/bundles/level-b.bundle", bytes);
    AssetCatalog packed;
    ASSERT_TRUE(packed.Load(m_out + "/catalog.json"));
    packed.SetBundleProvider(Unscrambling());
    std::string error;
    EXPECT_EQ(packed.LoadTemplate("level-b", &error), nullptr);
    EXPECT_NE(error.find("checksum does not match"), std::string::npos) << error;
}

TEST_F(PackerTest, AsynchronousLoadsWaitForTheProviderAndCanBeForced) {
    ASSERT_TRUE(Pack().ok);
    AssetCatalog packed;
    ASSERT_TRUE(packed.Load(m_out + "/catalog.json"));
    auto provider = std::make_shared<DeferredProvider>(BundleScrambler::KeyFor(APP_ID));
    packed.SetBundleProvider(provider);

    auto a = packed.InstantiateAsync("level-a");
    auto again = packed.LoadTemplateAsync("level-a");
    // Frames alone must not finish the load while the provider holds the request back.
    m_harness.Frames(3);
    EXPECT_EQ(a.status(), AssetStatus::Pending);
    ASSERT_EQ(provider->pending.size(), 1u);  // one request serves both
    provider->CompleteAll();
    m_harness.Frames(1);
    ASSERT_TRUE(a.succeeded()) << a.error();
    EXPECT_TRUE(again.succeeded());
    EXPECT_EQ(a.result()->name, "level-a");

    // This request stays in the provider's queue. WaitForCompletion has to reach the callback set
    // in Provide, which reads the bundle directly, with no call to CompleteAll.
    auto b = packed.LoadTemplateAsync("level-b");
    m_harness.Frames(1);
    EXPECT_FALSE(b.isDone());
    b.WaitForCompletion();  // the provider's synchronous path
    EXPECT_TRUE(b.succeeded()) << b.error();
}

TEST_F(PackerTest, OutputFoldersThePackerDidNotMakeAreLeftAlone) {
    // Gives the target folder a file before the packer has ever written there, so it looks like
    // somebody else's folder.
    m_output.Write("packed/precious.txt", "keep me");
    ContentPacker::Report report = Pack();
    EXPECT_FALSE(report.ok);
    ASSERT_FALSE(report.errors.empty());
    EXPECT_NE(report.errors.front().find("was not made by the content packer"), std::string::npos);
    EXPECT_EQ(m_output.Read("packed/precious.txt"), "keep me");

    // An output folder inside the content folder is refused too, and it must not be created on the
    // way.
    report = ContentPacker::Pack({m_content.path(), m_content.File("out"), true, APP_ID});
    EXPECT_FALSE(report.ok);
    EXPECT_FALSE(m_content.Exists("out"));

    // Packing again over its own output replaces it, stale files included.
    m_out = m_output.File("fresh");
    ASSERT_TRUE(Pack().ok);
    m_output.Write("fresh/stale.txt", "old");
    // Packed without scrambling this time, so that RGAB at the front of the bundle proves it was
    // written anew and not left over from the first pack.
    ASSERT_TRUE(Pack(false).ok);
    EXPECT_FALSE(m_output.Exists("fresh/stale.txt"));
    EXPECT_EQ(m_output.Read("fresh/bundles/level-b.bundle").substr(0, 4), "RGAB");

    // The packer has to read this source to make its bundle, so broken JSON fails the pack and the
    // first error names the file.
    m_content.Write("levels/level-b.json", "{ not json");
    report = Pack();
    EXPECT_FALSE(report.ok);
    ASSERT_FALSE(report.errors.empty());
    EXPECT_NE(report.errors.front().find("level-b.json: not valid JSON"), std::string::npos) << report.errors.front();
}

}  // namespace
