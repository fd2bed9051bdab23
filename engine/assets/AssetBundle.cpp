#include "engine/assets/AssetBundle.h"

#include <zlib.h>

#include <cstring>

namespace engine {

namespace {

void PutU32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Reads the container front to back, never past its end.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : m_bytes(bytes) {}
    size_t left() const { return m_bytes.size() - m_at; }
    bool U32(uint32_t& out) {
        if (left() < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i)
            out |= static_cast<uint32_t>(static_cast<unsigned char>(m_bytes[m_at + i])) << (8 * i);
        m_at += 4;
        return true;
    }
    bool Bytes(uint32_t count, std::string& out) {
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
        size_t piece = std::min<size_t>(bytes.size(), 1u << 30);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(piece));
        bytes.remove_prefix(piece);
    }
    return static_cast<uint32_t>(crc);
}

uint32_t AssetBundle::ChecksumOf(std::string_view containerBytes) {
    if (containerBytes.size() < HEADER_SIZE) return 0;
    return Crc32(containerBytes.substr(HEADER_SIZE));
}

std::string AssetBundle::Pack(const std::vector<Entry>& entries) {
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

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes, uint32_t expectedCrc,
                                                         std::string& error, std::string name) {
    auto fail = [&error](std::string why) -> std::shared_ptr<AssetBundle> {
        error = std::move(why);
        return nullptr;
    };
    if (bytes.size() < HEADER_SIZE || std::memcmp(bytes.data(), MAGIC, sizeof(MAGIC)) != 0) {
        return fail("not a bundle (no bundle header; is it still scrambled?)");
    }
    Cursor cursor(bytes.substr(sizeof(MAGIC)));
    uint32_t version = 0, checksum = 0, count = 0;
    cursor.U32(version);
    cursor.U32(checksum);
    cursor.U32(count);
    if (version != VERSION) return fail("bundle version " + std::to_string(version) + " is not supported");
    if (Crc32(bytes.substr(HEADER_SIZE)) != checksum) return fail("bundle checksum does not match its contents");
    if (expectedCrc != 0 && checksum != expectedCrc) {
        return fail("bundle CRC " + std::to_string(checksum) + " is not the expected " + std::to_string(expectedCrc));
    }
    if (count > MAX_ASSETS) return fail("bundle lists too many assets");

    std::map<std::string, std::string, std::less<>> assets;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t nameLength = 0, dataLength = 0;
        std::string assetName, data;
        if (!cursor.U32(nameLength) || nameLength == 0 || nameLength > 1024 || !cursor.Bytes(nameLength, assetName)) {
            return fail("bundle entry " + std::to_string(i) + " has a bad name");
        }
        if (!cursor.U32(dataLength) || dataLength > MAX_ASSET_BYTES || !cursor.Bytes(dataLength, data)) {
            return fail("bundle entry '" + assetName + "' runs past the end of the bundle");
        }
        if (!assets.emplace(std::move(assetName), std::move(data)).second) {
            return fail("bundle entry " + std::to_string(i) + " repeats a name");
        }
    }
    if (cursor.left() != 0) return fail("bundle has bytes after its last entry");
    return std::make_shared<AssetBundle>(std::move(name), checksum, std::move(assets));
}

AssetBundle::AssetBundle(std::string name, uint32_t crc, std::map<std::string, std::string, std::less<>> assets)
    : m_name(std::move(name)), m_crc(crc), m_assets(std::move(assets)) {}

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

void AssetBundle::Unload() {
    m_loaded = false;
    m_assets.clear();
}

}  // namespace engine
