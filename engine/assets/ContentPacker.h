#pragma once

#include <string>
#include <vector>

namespace engine {

/// The content build step: copies a content folder to an output folder, packing every catalog
/// entry marked "packed" into a bundle of its own (bundles/<address>.bundle, scrambled with the
/// key of the application identifier unless told not to) and writing the output catalog that
/// names those bundles with their CRCs. The packed source files are not copied. The output
/// folder is replaced as a whole; a folder the packer did not make is never touched.
class ContentPacker {
public:
    /// Name of the marker file the packer leaves in its output folder (written last).
    static constexpr const char* MARKER = ".content-packed";

    struct Options {
        std::string contentFolder;
        std::string outputFolder;
        /// Scramble the bundles (BundleScrambler) with the key of `applicationId`.
        bool scramble = true;
        /// The application identifier whose key scrambles the bundles.
        std::string applicationId;
    };

    struct Report {
        bool ok = false;
        /// What went wrong, one line each, naming the file.
        std::vector<std::string> errors;
        /// The bundle files written, relative to the output folder.
        std::vector<std::string> bundles;
        /// Number of files copied unchanged.
        int copiedFiles = 0;
    };

    /// Packs; the report says what was done or why nothing was.
    static Report Pack(const Options& options);
};

}  // namespace engine
