#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A packed bundle of content files (level templates), loaded from its container bytes.
///
/// Container (all numbers unsigned 32-bit little-endian):
///   "RGAB"  version (1)  checksum  count
///   count x [ name length, name bytes, data length, data bytes ]
/// The checksum is the CRC-32 of everything after the 16-byte header; it is the bundle's CRC
/// that the catalog records. Names are unique addresses. Shipped bundles are scrambled
/// byte-wise on top of this (BundleScrambler); loading expects the plain container.
class AssetBundle {
public:
    static constexpr char MAGIC[4] = {'R', 'G', 'A', 'B'};
    static constexpr uint32_t VERSION = 1;
    static constexpr size_t HEADER_SIZE = 16;
    static constexpr uint32_t MAX_ASSETS = 100000;
    static constexpr uint32_t MAX_ASSET_BYTES = 256u << 20;
    /// The largest bundle file (or download) taken in.
    static constexpr int64_t MAX_BUNDLE_BYTES = int64_t{256} << 20;

    /// One entry of a bundle being packed: its name and bytes.
    using Entry = std::pair<std::string, std::string>;

    /// Checks and loads container bytes. The structure and the checksum are always checked;
    /// `expectedCrc` (when not 0) must match the checksum too. nullptr with `error` set when the
    /// bytes are not a sound bundle.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes, uint32_t expectedCrc, std::string& error,
                                                       std::string name = "");
    /// Checks the 16-byte header of plain container bytes (magic, version, asset count); false
    /// with `error` set when it is not a bundle header this version reads.
    static bool CheckHeader(std::string_view header, std::string& error);
    /// Reads a bundle file as it is on disk (still scrambled, if it is) into `raw`, checking its
    /// size and its header first: a file that is not a bundle is refused after 16 bytes, not read
    /// whole. `unscramble`, when set, turns the header copy it is given into plain bytes.
    static bool ReadFile(const std::string& path, const std::function<void(std::string&)>& unscramble, std::string& raw,
                         std::string& error);
    /// Container bytes for `entries` (names must be unique and non-empty).
    static std::string Pack(const std::vector<Entry>& entries);
    /// The checksum Pack writes for these container bytes (0 when they are too short).
    static uint32_t ChecksumOf(std::string_view containerBytes);
    /// CRC-32 (the zlib polynomial) of `bytes`.
    static uint32_t Crc32(std::string_view bytes);

    AssetBundle(std::string name, uint32_t crc, std::map<std::string, std::string, std::less<>> assets);

    /// The bundle's name (its catalog key, usually the file name without extension).
    const std::string& name() const { return m_name; }
    uint32_t crc() const { return m_crc; }
    /// False after Unload.
    bool isLoaded() const { return m_loaded; }
    /// The bytes of one asset, or nullptr (also after Unload).
    const std::string* Find(std::string_view asset) const;
    std::vector<std::string> AssetNames() const;
    /// Drops the contents. Templates read from the bundle are read again, from a newly loaded
    /// bundle, the next time they are needed.
    void Unload();

private:
    std::string m_name;
    uint32_t m_crc = 0;
    bool m_loaded = true;
    std::map<std::string, std::string, std::less<>> m_assets;
};

}  // namespace engine
