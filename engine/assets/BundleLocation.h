#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Where a packed bundle is and how to load it, as the catalog records it.
struct BundleLocation {
    /// The bundle's catalog key ("level-forest-1").
    std::string name;
    /// Its file relative to the content folder ("bundles/level-forest-1.bundle").
    std::string file;
    /// The file's full path (content folder + file); this is what providers fetch and cache by.
    std::string path;
    /// The bundle's CRC (AssetBundle checksum); 0 skips the comparison.
    uint32_t crc = 0;
    /// True when the file's bytes are scrambled (BundleScrambler).
    bool scrambled = false;
    /// Seconds a fetch may go without progress before it is given up; 0 for no limit.
    double timeoutSeconds = 0.0;
    /// How many times a failed fetch is tried again.
    int retryCount = 0;
};

}  // namespace engine
