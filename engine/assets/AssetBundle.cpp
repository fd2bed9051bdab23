/*
 * Packs named blobs into one checksummed container and reads such containers back. ReadFile
 * fetches the bytes as stored and tests a plain copy of the header; a scrambled result must be
 * made plain before LoadFromMemory, which verifies the header, the checksum and then the entries.
 * PutU32 and Cursor are the two halves of the number format and have to agree. A loaded bundle
 * changes only through Unload, which empties it.
 */
#include "engine/assets/AssetBundle.h"

#include <zlib.h>

#include <cstring>
#include <fstream>

#include "engine/platform/File.h"

namespace engine {

namespace {

// Lowest byte first whatever the host's byte order: 0x01020304 is written as 04 03 02 01.
void PutU32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Reads the container front to back, never past its end.
class Cursor {
public:
    // Keeps a view, so the bytes must outlive the cursor.
    explicit Cursor(std::string_view bytes) : m_bytes(bytes) {}
    size_t left() const { return m_bytes.size() - m_at; }
    bool U32(uint32_t& out) {
        if (left() < 4) return false;
        // The loop only sets bits, so it must start from zero. The cast to unsigned char keeps a
        // byte of 0x80 or more from spreading its sign into the higher bytes.
        out = 0;
        for (int i = 0; i < 4; ++i)
            out |= static_cast<uint32_t>(static_cast<unsigned char>(m_bytes[m_at + i])) << (8 * i);
        m_at += 4;
        return true;
    }
    bool Bytes(uint32_t count, std::string& out) {
        // Tested before anything is copied, so a huge length allocates nothing; comparing with
        // what is left also avoids an overflowing sum.
        if (left() < count) return false;
        out.assign(m_bytes.substr(m_at, count));
        m_at += count;
        return true;
    }

private:
    std::string_view m_bytes;
    size_t m_at = 0;
};

}  // namespace

uint32_t AssetBundle::Crc32(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes lengths as uInt; feed large inputs in pieces.
    while (!bytes.empty()) {
        // The running CRC is passed on from piece to piece, so the split does not change the
        // result.
        size_t piece = std::min<size_t>(bytes.size(), 1u << 30);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(piece));
        bytes.remove_prefix(piece);
    }
    return static_cast<uint32_t>(crc);
}

uint32_t AssetBundle::ChecksumOf(std::string_view containerBytes) {
    if (containerBytes.size() < HEADER_SIZE) return 0;
    // Computed afresh from the body; the checksum field in the header is not consulted.
    return Crc32(containerBytes.substr(HEADER_SIZE));
}

std::string AssetBundle::Pack(const std::vector<Entry>& entries) {
    // The body is built first because its CRC goes into the header before it.
    std::string body;
    for (const auto& [name, data] : entries) {
        PutU32(body, static_cast<uint32_t>(name.size()));
        body += name;
        PutU32(body, static_cast<uint32_t>(data.size()));
        body += data;
    }
    std::string out(MAGIC, sizeof(MAGIC));
    PutU32(out, VERSION);
    PutU32(out, Crc32(body));
    PutU32(out, static_cast<uint32_t>(entries.size()));
    return out + body;
}

bool AssetBundle::CheckHeader(std::string_view header, std::string& error) {
    if (header.size() < HEADER_SIZE || std::memcmp(header.data(), MAGIC, sizeof(MAGIC)) != 0) {
        error = "not a bundle (no bundle header; is it still scrambled?)";
        return false;
    }
    // The size test above leaves exactly 12 bytes here, so the three reads cannot fail. The
    // checksum is read just to reach the count.
    Cursor cursor(header.substr(sizeof(MAGIC), HEADER_SIZE - sizeof(MAGIC)));
    uint32_t version = 0, checksum = 0, count = 0;
    cursor.U32(version);
    cursor.U32(checksum);
    cursor.U32(count);
    if (version != VERSION) {
        error = "bundle version " + std::to_string(version) + " is not supported";
        return false;
    }
    if (count > MAX_ASSETS) {
        error = "bundle lists too many assets";
        return false;
    }
    return true;
}

bool AssetBundle::ReadFile(const std::string& path, const std::function<void(std::string&)>& unscramble,
                           std::string& raw, std::string& error) {
    // Until the whole file has been read, each failure leaves raw empty.
    raw.clear();
    const int64_t size = File::Size(path);
    if (size < 0) {
        error = "the file " + path + " cannot be read";
        return false;
    }
    if (size > MAX_BUNDLE_BYTES) {
        error = "the file " + path + " is larger than a bundle may be (" + std::to_string(size) + " bytes)";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::string header(HEADER_SIZE, '\0');
    if (!in || !in.read(header.data(), static_cast<std::streamsize>(header.size()))) {
        error = size < static_cast<int64_t>(HEADER_SIZE) ? "not a bundle (shorter than its header)"
                                                         : "the file " + path + " cannot be read";
        return false;
    }
    // The header is made plain in a copy, because raw must keep the bytes as they are on disk.
    std::string plain = header;
    if (unscramble) unscramble(plain);
    if (!CheckHeader(plain, error)) return false;
    raw.resize(static_cast<size_t>(size));
    // The stream is already past the header, so those bytes come from the first read.
    std::memcpy(raw.data(), header.data(), HEADER_SIZE);
    const auto rest = static_cast<std::streamsize>(raw.size() - HEADER_SIZE);
    if (!in.read(raw.data() + HEADER_SIZE, rest) || in.gcount() != rest) {
        raw.clear();
        error = "the file " + path + " cannot be read whole";
        return false;
    }
    return true;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes, uint32_t expectedCrc,
                                                         std::string& error, std::string name) {
    auto fail = [&error](std::string why) -> std::shared_ptr<AssetBundle> {
        error = std::move(why);
        return nullptr;
    };
    std::string headerError;
    if (!CheckHeader(bytes, headerError)) return fail(headerError);
    // Runs to the end of the container, so after the three header numbers it stands at the first
    // entry.
    Cursor cursor(bytes.substr(sizeof(MAGIC)));
    uint32_t version = 0, checksum = 0, count = 0;
    cursor.U32(version);
    cursor.U32(checksum);
    cursor.U32(count);
    // Checked before the entries are parsed, so damaged contents are reported as such and not as a
    // strange entry.
    if (Crc32(bytes.substr(HEADER_SIZE)) != checksum) return fail("bundle checksum does not match its contents");
    if (expectedCrc != 0 && checksum != expectedCrc) {
        return fail("bundle CRC " + std::to_string(checksum) + " is not the expected " + std::to_string(expectedCrc));
    }

    std::map<std::string, std::string, std::less<>> assets;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t nameLength = 0, dataLength = 0;
        std::string assetName, data;
        // The length is tested before the bytes are taken. An entry named "a" with 3 data bytes
        // uses 4 + 1 + 4 + 3 = 12 bytes.
        if (!cursor.U32(nameLength) || nameLength == 0 || nameLength > 1024 || !cursor.Bytes(nameLength, assetName)) {
            return fail("bundle entry " + std::to_string(i) + " has a bad name");
        }
        if (!cursor.U32(dataLength) || dataLength > MAX_ASSET_BYTES || !cursor.Bytes(dataLength, data)) {
            return fail("bundle entry '" + assetName + "' runs past the end of the bundle");
        }
        // A repeated name is refused, not overwritten. The message gives the index because the
        // name may have been moved away by then.
        if (!assets.emplace(std::move(assetName), std::move(data)).second) {
            return fail("bundle entry " + std::to_string(i) + " repeats a name");
        }
    }
    // The count and the bytes must agree exactly.
    if (cursor.left() != 0) return fail("bundle has bytes after its last entry");
    return std::make_shared<AssetBundle>(std::move(name), checksum, std::move(assets));
}

AssetBundle::AssetBundle(std::string name, uint32_t crc, std::map<std::string, std::string, std::less<>> assets)
    : m_name(std::move(name)), m_crc(crc), m_assets(std::move(assets)) {}

// The pointer leads into the map, so it is good until Unload or the bundle's destruction.
const std::string* AssetBundle::Find(std::string_view asset) const {
    if (!m_loaded) return nullptr;
    auto it = m_assets.find(asset);
    return it == m_assets.end() ? nullptr : &it->second;
}

std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, data] : m_assets) names.push_back(name);
    return names;
}

// Holders of the bundle can still ask isLoaded, which is how the catalog notices that a cached
// template is stale.
void AssetBundle::Unload() {
    m_loaded = false;
    m_assets.clear();
}

}  // namespace engine
