/*
 * Checks the bundle container from packing to reading it off disk, and the XOR scrambling applied
 * on top. The tests start from one small valid bundle, alter a copy at known header offsets with
 * PutU32, and expect loading to fail with a message naming the actual cause. To reach a particular
 * check, the damaged copy has to pass the ones before it, which is why one case recomputes the
 * checksum.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleScrambler.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// The second entry holds a zero byte and bytes that are not text. Its length is passed explicitly,
// because a string built from the bare literal would end at the leading zero and be empty.
std::string SampleBundle() {
    return AssetBundle::Pack({{"level-1", R"({"name": "level-1"})"}, {"level-2", std::string("\0\x01\xff", 3)}});
}

// Overwrites four bytes in place, lowest first: the value 2 becomes 02 00 00 00. `at + 3` must lie
// within the string.
void PutU32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

TEST(BundleTest, ContainerRoundTripsItsEntries) {
    std::string bytes = SampleBundle();
    uint32_t crc = AssetBundle::ChecksumOf(bytes);
    // 0 passed as the expected CRC means that none is expected, so the comparison below needs a
    // sample whose checksum is not 0.
    EXPECT_NE(crc, 0u);
    std::string error;
    auto bundle = AssetBundle::LoadFromMemory(bytes, crc, error, "levels");
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->name(), "levels");
    EXPECT_EQ(bundle->crc(), crc);
    EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"level-1", "level-2"}));
    ASSERT_TRUE(bundle->Find("level-2"));
    EXPECT_EQ(*bundle->Find("level-2"), std::string("\0\x01\xff", 3));
    EXPECT_EQ(bundle->Find("level-3"), nullptr);

    bundle->Unload();
    EXPECT_FALSE(bundle->isLoaded());
    // After Unload the object is still there to be asked, but it finds no entries any more.
    EXPECT_EQ(bundle->Find("level-1"), nullptr);

    // Without an expected CRC only the bundle's own checksum is checked.
    EXPECT_TRUE(AssetBundle::LoadFromMemory(bytes, 0, error));
}

TEST(BundleTest, DamagedBytesAreRefusedWithAReason) {
    const std::string good = SampleBundle();
    uint32_t crc = AssetBundle::ChecksumOf(good);
    struct Case {
        const char* what;
        std::string bytes;
        uint32_t expectedCrc;
        const char* reason;
    };
    std::string flipped = good;
    flipped[good.size() - 2] ^= 0x20;
    std::string version = good;
    // The version is at offset 4 and the checksum covers the bytes from 16 on, so this change is
    // reported as a version problem and not as a checksum error.
    PutU32(version, 4, 2);
    std::string trailing = good + "x";
    std::string hugeCount = good;
    PutU32(hugeCount, 12, 0xFFFFFFFF);
    // An entry length that runs past the end, with the checksum made to match.
    std::string overrun = good;
    // 16 bytes of header, 4 for the name's length and 7 for "level-1" put the first entry's data
    // length at offset 27.
    PutU32(overrun, 16 + 4 + 7, 0x7FFFFFFF);
    // The checksum is stored at offset 8. Without renewing it the bundle would be refused for its
    // checksum and the length check would not be reached.
    PutU32(overrun, 8, AssetBundle::Crc32(std::string_view(overrun).substr(16)));
    std::string scrambled = good;
    BundleScrambler::Apply(scrambled, BundleScrambler::KeyFor("com.example.game"));

    const Case cases[] = {
        {"empty", "", 0, "not a bundle"},
        {"truncated header", good.substr(0, 10), 0, "not a bundle"},
        {"still scrambled", scrambled, crc, "is it still scrambled"},
        {"flipped byte", flipped, crc, "checksum does not match"},
        {"unknown version", version, crc, "version 2"},
        {"bytes after the end", trailing, 0, "checksum does not match"},
        {"wrong expected CRC", good, crc ^ 1, "is not the expected"},
        {"huge count", hugeCount, 0, "too many assets"},
        {"entry past the end", overrun, 0, "runs past the end"},
        {"cut short", good.substr(0, good.size() - 1), 0, "checksum does not match"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh for each case, so a message left by an earlier one cannot satisfy the search.
        std::string error;
        EXPECT_EQ(AssetBundle::LoadFromMemory(c.bytes, c.expectedCrc, error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(BundleTest, ScramblingIsItsOwnInverseWithTheMd5Key) {
    // The key is the upper-case hex MD5 of the identifier (RFC 1321 test vector for "abc").
    EXPECT_EQ(BundleScrambler::KeyFor("abc"), "900150983CD24FB0D6963F7D28E17F72");
    std::string key = BundleScrambler::KeyFor("com.studio.runandgun");
    ASSERT_EQ(key.size(), BundleScrambler::KEY_LENGTH);

    std::string original(100, '\0');
    // 100 bytes are three rounds of the 32-byte key and 4 more, so the last round stops partway
    // through the key.
    for (size_t i = 0; i < original.size(); ++i) original[i] = static_cast<char>(i * 7);
    std::string bytes = original;
    BundleScrambler::Apply(bytes, key);
    EXPECT_NE(bytes, original);
    // Byte 32 uses the same key byte as byte 0.
    EXPECT_EQ(static_cast<char>(bytes[0] ^ original[0]), key[0]);
    EXPECT_EQ(static_cast<char>(bytes[32] ^ original[32]), key[0]);
    // Byte i is combined with key[i % 32], so byte 33 is back at the second key character.
    EXPECT_EQ(static_cast<char>(bytes[33] ^ original[33]), key[1]);
    // XOR with the same key byte twice cancels out, so a single function both scrambles and
    // restores.
    BundleScrambler::Apply(bytes, key);
    EXPECT_EQ(bytes, original);

    std::string empty;
    BundleScrambler::Apply(empty, key);
    EXPECT_TRUE(empty.empty());
}

// A bundle file's header is checked before the rest is read, and its size before that.
TEST(BundleTest, ReadFileChecksSizeAndHeaderBeforeReadingTheRest) {
    const test_support::TempDir folder;
    const std::string& pattern = folder.Path();
    auto write = [&](const std::string& name, const std::string& bytes) {
        const std::string path = pattern + "/" + name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the caller reads it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    };
    const std::string key = BundleScrambler::KeyFor("com.studio.runandgun");
    std::string scrambled = SampleBundle();
    BundleScrambler::Apply(scrambled, key);
    // Lets ReadFile look at the header in plain form. The bytes it hands back are still scrambled,
    // as the check on `raw` shows.
    auto unscramble = [&key](std::string& bytes) { BundleScrambler::Apply(bytes, key); };

    std::string raw, error;
    ASSERT_TRUE(AssetBundle::ReadFile(write("good.bundle", scrambled), unscramble, raw, error)) << error;
    EXPECT_EQ(raw, scrambled) << "the bytes as they are on disk";
    EXPECT_FALSE(AssetBundle::ReadFile(write("plain-read-scrambled.bundle", scrambled), nullptr, raw, error));
    EXPECT_NE(error.find("not a bundle"), std::string::npos) << error;
    // `raw` still held the good bundle from the call before, so being empty means that a failed
    // read clears it.
    EXPECT_TRUE(raw.empty());

    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    };
    std::string tooMany = SampleBundle();
    // One above the limit, the smallest count that has to be refused.
    PutU32(tooMany, 12, AssetBundle::MAX_ASSETS + 1);
    std::string version = SampleBundle();
    PutU32(version, 4, 2);
    const Case cases[] = {
        {"garbage", std::string(1 << 20, 'x'), "not a bundle"},
        {"short", "RGAB", "shorter than its header"},
        {"version", version, "version 2"},
        {"count", tooMany, "too many assets"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(AssetBundle::ReadFile(write(c.name, c.bytes), nullptr, raw, error)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(raw.empty()) << c.name;
    }

    const std::string huge = pattern + "/huge.bundle";
    write("huge.bundle", SampleBundle());
    // Extends a valid bundle to one byte over the limit without writing the data. The header is
    // still good, so size is the reason left for refusing it.
    std::filesystem::resize_file(huge, static_cast<uintmax_t>(AssetBundle::MAX_BUNDLE_BYTES) + 1);  // sparse
    EXPECT_FALSE(AssetBundle::ReadFile(huge, nullptr, raw, error));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
    EXPECT_FALSE(AssetBundle::ReadFile(pattern + "/missing.bundle", nullptr, raw, error));
}

}  // namespace
