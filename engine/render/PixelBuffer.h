#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// An RGBA8 picture, rows from the top: what a screenshot holds. Saves as BMP or PNG and reads
/// BMP back (tests check screenshots pixel by pixel).
class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_width == 0 || m_height == 0; }
    /// RGBA bytes, 4 per pixel, rows from the top.
    std::vector<uint8_t>& bytes() { return m_bytes; }
    const std::vector<uint8_t>& bytes() const { return m_bytes; }

    /// Pixel at column x, row y counted from the top; black outside.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);

    /// Writes a 24-bit BMP; false (with a log line) when the file cannot be written.
    bool SaveBmp(const std::string& path) const;
    /// Writes an 8-bit RGBA PNG.
    bool SavePng(const std::string& path) const;
    /// PNG when the path ends in .png, else BMP.
    bool Save(const std::string& path) const;
    /// Reads an uncompressed 24- or 32-bit BMP; empty on failure (logged).
    static PixelBuffer LoadBmp(const std::string& path);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_bytes;
};

}  // namespace engine
