/*
 * Holds an image as four bytes per pixel, red, green, blue, alpha, with the top row first, and
 * converts it to and from picture files. Save picks the format by the file ending; SaveBmp and
 * SavePng each build the whole file in memory and pass it to Write, which reports failures.
 * LoadBmp checks the header and the data size before it touches pixels, and returns an empty
 * buffer on failure.
 */
#include "engine/render/PixelBuffer.h"

#include <zlib.h>

#include <cstring>

#include "engine/core/Mathf.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Adding 0.5 rounds to the nearest byte, as the cast alone cuts off the fraction: 0.5 becomes 128,
// not 127.
uint8_t ToByte(float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }

// Low byte first, the order BMP uses.
void Put16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// High byte first, the order PNG uses for its lengths, sizes and checksums.
void Put32BigEndian(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

// Going through uint8_t stops bytes above 127 from being sign-extended where char is signed. The
// caller must make sure that both bytes exist.
uint32_t Read16(const std::string& d, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(d[at])) | static_cast<uint32_t>(static_cast<uint8_t>(d[at + 1]))
                                                                    << 8;
}

uint32_t Read32(const std::string& d, size_t at) { return Read16(d, at) | Read16(d, at + 2) << 16; }

void PngChunk(std::string& out, const char* type, const std::string& data) {
    Put32BigEndian(out, static_cast<uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so these two are joined first.
    std::string body = std::string(type, 4) + data;
    out += body;
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    Put32BigEndian(out, static_cast<uint32_t>(crc));
}

bool Write(const std::string& path, const std::string& data) {
    if (File::WriteAtomic(path, data)) return true;
    Log::Error("Cannot write the picture " + path);
    return false;
}

}  // namespace

// Negative sizes become 0. The pixels start as transparent black.
PixelBuffer::PixelBuffer(int width, int height)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_bytes(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 0) {}

Color PixelBuffer::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color::black();
    // Rows follow each other without gaps: in a buffer 10 wide, pixel (3, 2) starts at byte (2 *
    // 10 + 3) * 4 = 92.
    const uint8_t* p = &m_bytes[(static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void PixelBuffer::Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    uint8_t* p = &m_bytes[(static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

bool PixelBuffer::SaveBmp(const std::string& path) const {
    // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, stored as 16.
    const uint32_t rowBytes = (static_cast<uint32_t>(m_width) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(m_height);
    std::string out;
    out.reserve(54 + imageBytes);
    out += "BM";
    // The pixels follow 54 bytes of headers: 14 for the file header and 40 for the info header.
    Put32(out, 54 + imageBytes);
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(m_width));
    Put32(out, static_cast<uint32_t>(m_height));
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, imageBytes);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    // A positive height in the header means that the bottom row comes first, so the rows are
    // written in reverse.
    for (int y = m_height - 1; y >= 0; --y) {
        for (int x = 0; x < m_width; ++x) {
            const uint8_t* p =
                &m_bytes[(static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4];
            // BMP stores blue, green, red; alpha is dropped at 24 bits per pixel.
            out += static_cast<char>(p[2]);
            out += static_cast<char>(p[1]);
            out += static_cast<char>(p[0]);
        }
        for (uint32_t pad = static_cast<uint32_t>(m_width) * 3; pad < rowBytes; ++pad) out += '\0';
    }
    return Write(path, out);
}

bool PixelBuffer::SavePng(const std::string& path) const {
    std::string raw;
    raw.reserve(static_cast<size_t>(m_height) * (static_cast<size_t>(m_width) * 4 + 1));
    for (int y = 0; y < m_height; ++y) {
        // Each PNG row starts with its filter type; 0 means the bytes are unfiltered.
        raw += '\0';
        raw.append(reinterpret_cast<const char*>(&m_bytes[static_cast<size_t>(y) * static_cast<size_t>(m_width) * 4]),
                   static_cast<size_t>(m_width) * 4);
    }
    // The bound is the largest size the output can need. compress2 replaces it with the real size,
    // to which the string is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK) {
        Log::Error("Cannot compress the picture " + path);
        return false;
    }
    packed.resize(packedSize);
    std::string header;
    Put32BigEndian(header, static_cast<uint32_t>(m_width));
    Put32BigEndian(header, static_cast<uint32_t>(m_height));
    // Eight bits per channel, colour type 6 (RGBA), then default compression and filtering and no
    // interlacing. The explicit length is needed because the text contains zero bytes.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    std::string out("\x89PNG\r\n\x1a\n", 8);
    PngChunk(out, "IHDR", header);
    PngChunk(out, "IDAT", packed);
    PngChunk(out, "IEND", "");
    return Write(path, out);
}

bool PixelBuffer::Save(const std::string& path) const {
    // The length check comes first because size() - 4 would wrap for a shorter path. Only these
    // two spellings select PNG; an ending such as ".Png" gives a BMP.
    bool png = path.size() >= 4 &&
               (path.compare(path.size() - 4, 4, ".png") == 0 || path.compare(path.size() - 4, 4, ".PNG") == 0);
    return png ? SavePng(path) : SaveBmp(path);
}

PixelBuffer PixelBuffer::LoadBmp(const std::string& path) {
    std::string d;
    std::string why;
    if (!File::ReadAll(path, d, &why)) {
        Log::Error("Cannot read the BMP " + path + ": " + why);
        return {};
    }
    // At least 54 bytes must be present, so the fixed header reads below stay inside the data.
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') {
        Log::Error("Not a readable BMP: " + path);
        return {};
    }
    uint32_t offset = Read32(d, 10);
    auto width = static_cast<int32_t>(Read32(d, 18));
    auto height = static_cast<int32_t>(Read32(d, 22));
    uint32_t bits = Read16(d, 28);
    uint32_t compression = Read32(d, 30);
    // A negative height marks a file whose top row comes first.
    bool topDown = height < 0;
    if (topDown) height = -height;
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384 || (bits != 24 && bits != 32) ||
        (compression != 0 && compression != 3)) {
        Log::Error("Unsupported BMP: " + path);
        return {};
    }
    uint32_t bytesPerPixel = bits / 8;
    uint32_t rowBytes = (static_cast<uint32_t>(width) * bytesPerPixel + 3) & ~3u;
    // The sum is made in 64 bits so that a large offset cannot wrap and pass. This check is what
    // lets the loop below index without further tests.
    if (offset + static_cast<uint64_t>(rowBytes) * static_cast<uint64_t>(height) > d.size()) {
        Log::Error("Truncated BMP: " + path);
        return {};
    }
    PixelBuffer image(width, height);
    for (int row = 0; row < height; ++row) {
        // For a bottom-up file 4 rows high, row 0 of the file lands in y = 3.
        int y = topDown ? row : height - 1 - row;
        size_t at = offset + static_cast<size_t>(row) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const auto* p = reinterpret_cast<const uint8_t*>(&d[at + static_cast<size_t>(x) * bytesPerPixel]);
            uint8_t* q =
                &image.m_bytes[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            q[0] = p[2];
            q[1] = p[1];
            q[2] = p[0];
            // 24-bit files carry no alpha, so their pixels become opaque.
            q[3] = bytesPerPixel == 4 ? p[3] : 255;
        }
    }
    return image;
}

}  // namespace engine
