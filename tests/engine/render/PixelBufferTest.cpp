/*
 * Saves a small image as BMP and PNG, reads the BMP back pixel by pixel and checks the PNG by its
 * signature and chunk names.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/File.h"
#include "engine/render/PixelBuffer.h"
#include "support/TempDir.h"

using namespace engine;

TEST(PixelBufferTest, BmpRoundTripsAndPngIsWellFormed) {
    const test_support::TempDir folder;
    const std::filesystem::path dir = folder.Path();
    PixelBuffer image(5, 3);  // odd width: rows are padded in the file
    image.Set(0, 0, {1, 0, 0, 1});
    image.Set(4, 2, {0, 0, 1, 1});
    image.Set(2, 1, {0.5f, 0.25f, 1, 1});
    ASSERT_TRUE(image.Save((dir / "shot.bmp").string()));
    PixelBuffer back = PixelBuffer::LoadBmp((dir / "shot.bmp").string());
    ASSERT_EQ(back.width(), 5);
    ASSERT_EQ(back.height(), 3);
    EXPECT_EQ(back.At(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(back.At(4, 2), Color(0, 0, 1, 1));
    // 0.25 x 255 = 63.75 is stored as 64, so the value is rounded; cutting it off would give 63.
    EXPECT_NEAR(back.At(2, 1).g, 64.0f / 255.0f, 1e-6f);
    EXPECT_EQ(back.At(1, 1), Color(0, 0, 0, 1));

    ASSERT_TRUE(image.Save((dir / "shot.png").string()));
    std::string png;
    ASSERT_TRUE(File::ReadAll((dir / "shot.png").string(), png));
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // The first chunk's name follows the 8 byte signature and a 4 byte length. The last chunk's
    // name stands before its 4 byte checksum, hence size - 8 below.
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");

    // Starts with the BMP letters but is too short for a header; loading must give an empty image.
    ASSERT_TRUE(File::WriteAtomic((dir / "junk.bmp").string(), "BMxx"));
    EXPECT_TRUE(PixelBuffer::LoadBmp((dir / "junk.bmp").string()).empty());
}
