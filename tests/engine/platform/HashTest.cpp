/*
 * Checks Md5 against known digests, and Guid both for the strings it makes and for the strings it
 * accepts.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/platform/Guid.h"
#include "engine/platform/Md5.h"

using namespace engine;

namespace {

TEST(Md5Test, KnownVectors) {
    // Besides plain words, the inputs cover no bytes, 80 bytes (more than one 64-byte MD5 block)
    // and a single NUL, which must be hashed and not end the text.
    const std::pair<std::string, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(1, '\0'), "93b885adfe0da089cdf634904fd59f71"},
    };
    for (const auto& [input, hex] : vectors) EXPECT_EQ(Md5::Hex(input), hex) << "input size " << input.size();
}

TEST(Md5Test, UpperCaseAndRawDigest) {
    EXPECT_EQ(Md5::Hex("abc", true), "900150983CD24FB0D6963F7D28E17F72");
    const auto digest = Md5::Digest("abc");
    // Raw bytes follow the order of the hex text: 90 comes first and 72 last.
    EXPECT_EQ(digest[0], 0x90);
    EXPECT_EQ(digest[15], 0x72);
}

TEST(GuidTest, NewStringsAreVersion4AndDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = Guid::NewString();
        ASSERT_EQ(id.size(), 36u);
        EXPECT_TRUE(Guid::IsValid(id)) << id;
        // Groups of 8 and 4 with their hyphens put the version digit at 8+1+4+1 = 14. The variant
        // digit opens the next group, at 14+4+1 = 19.
        EXPECT_EQ(id[14], '4') << id;
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
        for (char ch : id) EXPECT_FALSE(ch >= 'A' && ch <= 'F') << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(GuidTest, IsValidChecksTheShape) {
    EXPECT_TRUE(Guid::IsValid("123e4567-e89b-42d3-a456-426614174000"));
    EXPECT_TRUE(Guid::IsValid("123E4567-E89B-42D3-A456-426614174000"));
    // Each longer rejected text breaks one rule: no hyphens, a non-hex g, an underscore for a
    // hyphen, one digit too many.
    EXPECT_FALSE(Guid::IsValid(""));
    EXPECT_FALSE(Guid::IsValid("123e4567e89b42d3a456426614174000"));
    EXPECT_FALSE(Guid::IsValid("123e4567-e89b-42d3-a456-42661417400g"));
    EXPECT_FALSE(Guid::IsValid("123e4567-e89b-42d3-a456_426614174000"));
    EXPECT_FALSE(Guid::IsValid("123e4567-e89b-42d3-a456-4266141740000"));
}

}  // namespace
