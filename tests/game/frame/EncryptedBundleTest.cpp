/*
 * Takes scrambled asset bundles through their whole path: bytes are packed, scrambled with a key
 * made from the package name, read from a file or fetched over HTTP, unscrambled, checked and kept
 * in a cache. EncryptedBundleProvider completes a request, while EncryptedBundleResource holds the
 * static cache and load count that the tests inspect. The web tests replace the transport with a
 * fake and advance frames by hand, so answers, stalls and retries happen at chosen moments. The
 * last test runs the real packer and catalog from end to end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/BundleScrambler.h"
#include "engine/assets/ContentPacker.h"
#include "engine/core/GameObject.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Device.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"
#include "game/frame/EncryptedBundleProvider.h"
#include "game/frame/EncryptedBundleResource.h"
#include "game/frame/EncryptedBundleUtils.h"
#include "tests/engine/assets/ContentFolder.h"

namespace {

using game::EncryptedBundleProvider;
using game::EncryptedBundleResource;
using game::EncryptedBundleUtils;

// Packs one asset and scrambles the result in place. The checksum is taken before scrambling,
// because the catalog's CRC describes the plain bundle. DecryptXOR serves to scramble as well,
// since XOR with the same key is its own inverse.
std::string ScrambledBundle(const std::string& asset, const std::string& text, uint32_t* crc = nullptr) {
    std::string bytes = engine::AssetBundle::Pack({{asset, text}});
    if (crc) *crc = engine::AssetBundle::ChecksumOf(bytes);
    EncryptedBundleUtils::DecryptXOR(bytes);
    return bytes;
}

// Describes a scrambled bundle at a file path or URL. A crc of 0 means that no checksum is
// compared, which lets a test leave it out.
engine::BundleLocation Location(const std::string& name, const std::string& path, uint32_t crc = 0) {
    engine::BundleLocation location;
    location.name = name;
    location.file = "bundles/" + name + ".bundle";
    location.path = path;
    location.crc = crc;
    location.scrambled = true;
    return location;
}

class EncryptedBundleTest : public ::testing::Test {
protected:
    // The cache and its load count are static and would carry over from the previous test,
    // upsetting the exact counts expected below.
    void SetUp() override { EncryptedBundleResource::ClearCache(); }
    // The transport is set globally as well, so the fake installed by a web test is taken out
    // again here.
    void TearDown() override { engine::HttpClient::UseTransport(nullptr); }

    /// Writes a scrambled bundle file and returns its location.
    engine::BundleLocation WriteBundle(const std::string& name, const std::string& text = R"({"name":"x"})") {
        // The location gets the file's real checksum, so these loads go through the CRC comparison
        // too.
        uint32_t crc = 0;
        m_folder.Write("bundles/" + name + ".bundle", ScrambledBundle(name, text, &crc));
        return Location(name, m_folder.File("bundles/" + name + ".bundle"), crc);
    }

    std::shared_ptr<engine::BundleRequest> Provide(const engine::BundleLocation& location) {
        // The request is shared because it can outlive this call: a web request is still pending
        // when Provide returns.
        auto request = std::make_shared<engine::BundleRequest>(location);
        m_provider.Provide(request);
        return request;
    }

    // Members are destroyed in reverse order, so the harness, declared first, outlives the
    // provider and the folder.
    engine::Harness m_harness{engine::Harness::Options{}};
    engine::LogCapture m_log;
    assets_tests::ContentFolder m_folder;
    EncryptedBundleProvider m_provider{EncryptedBundleProvider::Options{4, 0.05}};
};

TEST_F(EncryptedBundleTest, DecryptXorUsesTheUpperHexMd5OfThePackageName) {
    // MD5("abc") = 900150983cd24fb0d6963f7d28e17f72.
    std::string zeros(33, '\0');
    // XOR with zero bytes leaves the key itself visible. The key has 32 characters, so byte 33
    // shows it starting again with "9".
    EncryptedBundleUtils::DecryptXOR(zeros, "abc");
    EXPECT_EQ(zeros, "900150983CD24FB0D6963F7D28E17F72" + std::string("9"));

    std::string data = "level bytes \x01\x02\xff and more than thirty-two of them";
    const std::string original = data;
    // The work is done in place and the same string is returned by reference, not a copy.
    std::string& same = EncryptedBundleUtils::DecryptXOR(data);
    EXPECT_EQ(&same, &data);
    EXPECT_NE(data, original);
    // Offsets 0 and 32 meet the same key character, so their XOR differences must match.
    EXPECT_EQ(static_cast<char>(data[32] ^ original[32]), static_cast<char>(data[0] ^ original[0]));
    // The packer's scrambling with the running package name is the same operation.
    std::string packed = original;
    // Packer and game compute the scrambling separately; if the two ever differed, packed bundles
    // could not be read.
    engine::BundleScrambler::Apply(packed, engine::BundleScrambler::KeyFor(engine::Device::packageName));
    EXPECT_EQ(packed, data);
    // A second pass with the same key restores the original bytes.
    EXPECT_EQ(EncryptedBundleUtils::DecryptXOR(data), original);

    std::string empty;
    EXPECT_TRUE(EncryptedBundleUtils::DecryptXOR(empty).empty());
}

TEST_F(EncryptedBundleTest, SecondRequestForTheSameFileIsServedTheCachedBundle) {
    engine::BundleLocation location = WriteBundle("level-3");
    auto first = Provide(location);
    auto second = Provide(location);
    ASSERT_TRUE(first->succeeded()) << first->error();
    ASSERT_TRUE(second->succeeded()) << second->error();
    // Both requests must hold the very same bundle object, not two equal ones.
    EXPECT_EQ(first->bundle(), second->bundle());
    EXPECT_EQ(EncryptedBundleResource::LoadCount(), 1);
    EXPECT_NE(first->bundle()->Find("level-3"), nullptr);
    EXPECT_EQ(EncryptedBundleResource::CachedBundle(location.path), first->bundle());

    // Once unloaded, the next request loads it again.
    first->bundle()->Unload();
    auto third = Provide(location);
    ASSERT_TRUE(third->succeeded());
    EXPECT_TRUE(third->bundle()->isLoaded());
    EXPECT_EQ(EncryptedBundleResource::LoadCount(), 2);
}

// Only the file whose stem ends in "level-12" is dropped. "level-1" is shorter, "level-12-extra"
// merely contains the name, and "LEVEL-12" differs in case, so three of the four entries stay
// loaded.
TEST_F(EncryptedBundleTest, ClearLevelBundleMatchesTheEndOfTheFileStem) {
    auto level12 = Provide(WriteBundle("level-12"));
    auto level1 = Provide(WriteBundle("level-1"));
    auto containing = Provide(WriteBundle("level-12-extra"));
    auto otherCase = Provide(WriteBundle("LEVEL-12"));
    ASSERT_EQ(EncryptedBundleResource::CachedCount(), 4u);

    // Clearing both unloads the bundle and removes its cache entry; the checks below look at each
    // effect.
    EncryptedBundleResource::ClearLevelBundle("level-12");

    EXPECT_FALSE(level12->bundle()->isLoaded());
    EXPECT_TRUE(level1->bundle()->isLoaded());
    EXPECT_TRUE(containing->bundle()->isLoaded());
    EXPECT_TRUE(otherCase->bundle()->isLoaded());
    EXPECT_EQ(EncryptedBundleResource::CachedCount(), 3u);
    EXPECT_EQ(EncryptedBundleResource::CachedBundle(m_folder.File("bundles/level-12.bundle")), nullptr);
}

TEST_F(EncryptedBundleTest, FailuresCompleteTheRequestWithTheirErrorText) {
    // No location: invalid path at once.
    auto noPath = Provide(Location("level-9", ""));
    // The request completes within the Provide call, with no frame run in between.
    ASSERT_TRUE(noPath->isDone());
    EXPECT_FALSE(noPath->succeeded());
    EXPECT_NE(noPath->error().find("Invalid path"), std::string::npos) << noPath->error();

    // Missing file, and damaged bytes of every kind: the load fails, nothing is cached.
    const std::string path = m_folder.File("bundles/level-5.bundle");
    auto missing = Provide(Location("level-5", path));
    EXPECT_EQ(missing->error(), "Unable to load asset bundle from : " + path);

    uint32_t crc = 0;
    // Keeps the intact bytes and their true CRC, so each damaged variant below differs from a
    // bundle known to load.
    const std::string good = ScrambledBundle("level-5", "{}", &crc);
    const std::string damaged[] = {
        std::string(),                                         // empty file
        good.substr(0, 10),                                    // cut inside the header
        good.substr(0, good.size() - 3),                       // cut inside the data
        std::string(good).replace(20, 4, "\xff\xff\xff\x7f"),  // a huge length
        std::string(good.size(), 'x'),                         // noise
    };
    for (const std::string& bytes : damaged) {
        // The same path is rewritten for each variant. That works because a failed load leaves
        // nothing in the cache to answer the next request.
        m_folder.Write("bundles/level-5.bundle", bytes);
        auto request = Provide(Location("level-5", path, crc));
        ASSERT_TRUE(request->isDone());
        EXPECT_FALSE(request->succeeded());
        EXPECT_EQ(request->error(), "Unable to load asset bundle from : " + path);
    }
    EXPECT_EQ(EncryptedBundleResource::CachedCount(), 0u);

    // A sound bundle whose CRC differs from the catalog's.
    m_folder.Write("bundles/level-5.bundle", good);
    // The bytes are intact and only the expected CRC is off by one. The same file then loads with
    // the right value, so the refusal leaves nothing behind.
    EXPECT_FALSE(Provide(Location("level-5", path, crc + 1))->succeeded());
    EXPECT_TRUE(Provide(Location("level-5", path, crc))->succeeded());
    EXPECT_GT(m_log.Count(engine::LogType::Error), 0);
}

class EncryptedBundleWebTest : public EncryptedBundleTest {
protected:
    void SetUp() override {
        EncryptedBundleTest::SetUp();
        // Installed after the base set-up; the inherited TearDown removes it.
        engine::HttpClient::UseTransport(m_fake);
    }
    engine::HttpResponse Answer(const std::string& body) {
        engine::HttpResponse response;
        response.status = 200;
        response.body = body;
        return response;
    }
    // Held through a shared pointer because the HTTP client uses the fake while the test scripts
    // its answers.
    std::shared_ptr<engine::FakeHttpTransport> m_fake = std::make_shared<engine::FakeHttpTransport>();
};

TEST_F(EncryptedBundleWebTest, WebBundleIsFetchedByGetAndCachedByUrl) {
    uint32_t crc = 0;
    const std::string url = "https://cdn.example.com/bundles/level-7.bundle";
    // crc is still 0 here and is copied into the location, so this first load runs without a
    // checksum comparison. The variable receives its real value when the answer is built below,
    // and the second request uses that.
    auto request = Provide(Location("level-7", url, crc));
    ASSERT_EQ(m_fake->Requests().size(), 1u);
    EXPECT_EQ(m_fake->Requests()[0].request.method, "GET");
    EXPECT_EQ(m_fake->Requests()[0].request.url, url);
    m_harness.Frames(2);
    // Without an answer, running frames must not complete the request.
    EXPECT_FALSE(request->isDone());

    m_fake->RespondNext(Answer(ScrambledBundle("level-7", "{}", &crc)));
    m_harness.Frames(1);
    ASSERT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(EncryptedBundleResource::CachedBundle(url), request->bundle());
    EXPECT_EQ(m_provider.pendingCount(), 0u);

    // A second request fetches again but does not load twice.
    auto again = Provide(Location("level-7", url, crc));
    // A web request goes out even though the bundle is cached under its URL. The fetched bytes are
    // then set aside in favour of the cached bundle, so the load count stays at 1.
    m_fake->RespondNext(Answer(ScrambledBundle("level-7", "{}")));
    m_harness.Frames(1);
    EXPECT_EQ(again->bundle(), request->bundle());
    EXPECT_EQ(EncryptedBundleResource::LoadCount(), 1);
}

TEST_F(EncryptedBundleWebTest, StalledRequestTimesOutRetriesThenFails) {
    const std::string url = "http://cdn.example.com/level-8.bundle";
    engine::BundleLocation location = Location("level-8", url);
    location.timeoutSeconds = 0.05;  // less than the 5 frames, so the frame count decides
    // One retry allows two requests in total: the first attempt and its repeat.
    location.retryCount = 1;
    auto request = Provide(location);

    m_harness.Frames(5);
    // The 0.05 s timeout has already passed at this point, yet the request is still alive: the
    // stall must also last more than five frames.
    EXPECT_EQ(m_fake->Requests().size(), 1u) << "aborted before more than 5 frames without progress";
    m_harness.Frames(3);
    // Three more frames are enough to abort the stalled request and send the second one. The test
    // stops on failure because Requests()[1] is read below.
    ASSERT_EQ(m_fake->Requests().size(), 2u);
    EXPECT_TRUE(m_log.Contains("Web request failed, retrying (1/1)...\nRequest timeout"));
    EXPECT_FALSE(request->isDone());

    // Progress restarts the count.
    uint64_t second = m_fake->Requests()[1].id;
    for (int i = 1; i <= 8; ++i) {
        // The received byte count grows by one each frame, so eight frames pass, more than the
        // limit of five, without a timeout.
        m_fake->SetReceived(second, static_cast<uint64_t>(i));
        m_harness.Frames(1);
    }
    EXPECT_EQ(m_fake->Requests().size(), 2u);
    EXPECT_FALSE(request->isDone());

    // With no more progress the second attempt stalls too. The single retry is spent, so the
    // request fails and no third one is sent.
    m_harness.Frames(9);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "Unable to load asset bundle from : " + url);
    EXPECT_EQ(m_fake->Requests().size(), 2u);
}

TEST_F(EncryptedBundleWebTest, SynchronousWaitIsBounded) {
    uint32_t crc = 0;
    const std::string bytes = ScrambledBundle("level-4", "{}", &crc);

    // Answered before the wait: the blocking path delivers it.
    auto answered = Provide(Location("level-4", "https://cdn.example.com/level-4.bundle", crc));
    m_fake->RespondNext(Answer(bytes));
    // No frame is run after the answer is queued, so the wait itself has to process it; otherwise
    // a caller blocking the main thread would stall.
    answered->WaitForCompletion();
    EXPECT_TRUE(answered->succeeded()) << answered->error();

    // Never answered: the wait ends after its bound, the request is aborted and fails.
    auto stalled = Provide(Location("level-6", "https://cdn.example.com/level-6.bundle"));
    // Returns even though nothing answers, and by then the request has failed with the usual load
    // error.
    stalled->WaitForCompletion();
    EXPECT_EQ(stalled->error(), "Unable to load asset bundle from : https://cdn.example.com/level-6.bundle");
    // The request given up must also be closed on the transport, not left open.
    EXPECT_TRUE(m_fake->Open().empty());
    m_harness.Frames(2);  // the late aborted answer changes nothing
    EXPECT_FALSE(stalled->succeeded());
}

TEST_F(EncryptedBundleTest, ThePackersBundlesLoadThroughTheCatalog) {
    assets_tests::ContentFolder out;
    m_folder.Write("catalog.json", R"({ "version": 1, "assets": {
        "level-12": { "kind": "template", "file": "levels/level-12.json", "packed": true },
        "level-1": { "kind": "template", "file": "levels/level-1.json", "packed": true } } })");
    m_folder.Write("levels/level-12.json", R"({"children": [ {"name": "ground"} ]})");
    m_folder.Write("levels/level-1.json", R"({"children": [ {"name": "start"} ]})");
    // The package name is passed as the key source and must be the running one, because DecryptXOR
    // derives its key from that same name.
    engine::ContentPacker::Report report =
        engine::ContentPacker::Pack({m_folder.path(), out.File("packed"), true, engine::Device::packageName});
    ASSERT_TRUE(report.ok) << (report.errors.empty() ? "" : report.errors.front());

    engine::AssetCatalog catalog;
    ASSERT_TRUE(catalog.Load(out.File("packed/catalog.json")));
    // The provider has to be in place before the first Instantiate, since the packed bundles are
    // scrambled.
    EncryptedBundleProvider::Install(catalog);
    engine::GameObject* level = catalog.Instantiate("level-12");
    ASSERT_NE(level, nullptr);
    EXPECT_NE(level->transform().Find("ground"), nullptr);
    ASSERT_NE(catalog.Instantiate("level-1"), nullptr);
    // Each level is packed into its own bundle, so two levels make two cache entries and one can
    // be cleared alone.
    EXPECT_EQ(EncryptedBundleResource::CachedCount(), 2u);

    // Clearing a level's bundle makes the catalog read it again from a fresh bundle.
    EncryptedBundleResource::ClearLevelBundle("level-12");
    EXPECT_EQ(EncryptedBundleResource::CachedCount(), 1u);
    // Clearing the cache does not touch what the catalog still holds, so unused assets are
    // released before the level is asked for again.
    catalog.UnloadUnused();
    EXPECT_NE(catalog.Instantiate("level-12"), nullptr);
    // Two first loads and one reload of level-12 make three.
    EXPECT_EQ(EncryptedBundleResource::LoadCount(), 3);

    // A damaged bundle fails the load without a crash.
    out.Write("packed/bundles/level-1.bundle", "garbage");
    // The good copy must leave the cache first; otherwise it would be served and the damaged file
    // not read at all.
    EncryptedBundleResource::ClearLevelBundle("level-1");
    catalog.UnloadUnused();
    EXPECT_EQ(catalog.Instantiate("level-1"), nullptr);
}

}  // namespace
