/*
 * Checks that gzip packing restores its input exactly and that broken or oversized streams fail
 * without touching the output.
 */
#include <gtest/gtest.h>

#include "engine/net/Gzip.h"

using namespace engine;

TEST(GzipTest, RoundTripsTextAndBinary) {
    for (std::string data :
         {std::string(), std::string("hello"), std::string(100000, 'x'), std::string("\0\1\2\xff", 4)}) {
        std::string packed = Gzip::Compress(data);
        // A gzip stream has at least a 10-byte header and an 8-byte trailer.
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1f);  // gzip magic
        EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8b);
        std::string back;
        ASSERT_TRUE(Gzip::Decompress(packed, back));
        EXPECT_EQ(back, data);
    }
}

TEST(GzipTest, RefusesBrokenAndOversizedStreams) {
    std::string packed = Gzip::Compress(std::string(50000, 'a'));
    std::string out = "kept";
    EXPECT_FALSE(Gzip::Decompress(packed.substr(0, packed.size() / 2), out));
    EXPECT_FALSE(Gzip::Decompress("not gzip at all", out));
    // Intact, but its 50000 unpacked bytes exceed the limit of 1000.
    EXPECT_FALSE(Gzip::Decompress(packed, out, 1000));
    EXPECT_EQ(out, "kept");
}
