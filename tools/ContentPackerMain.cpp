// content-packer: copies the content folder to an output folder with the level templates packed
// into scrambled bundles, and writes the catalog that names them.
//
//   content-packer --content content --out build/content [--package-id com.studio.runandgun] [--no-scramble]
//   content-packer --show-level content/levels/NAME.level.json   (prints the template a level source makes)

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/assets/ContentPacker.h"
#include "engine/assets/LevelSource.h"
#include "engine/platform/Device.h"
#include "engine/platform/File.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: content-packer --content DIR --out DIR [--package-id ID] [--no-scramble]\n"
                 "       content-packer --show-level FILE.level.json\n"
                 "  --package-id ID  application identifier whose key scrambles the bundles (default %s)\n"
                 "  --no-scramble    write plain bundles\n"
                 "  --show-level F   print the template the level source F turns into\n",
                 engine::Device::packageName.c_str());
    return 2;
}

// Prints the template a level source turns into, as the packer would pack it.
int ShowLevel(const std::string& file) {
    std::string text, level, error;
    if (std::string why; !engine::File::ReadAll(file, text, &why)) {
        std::fprintf(stderr, "content-packer: %s: cannot be read: %s\n", file.c_str(), why.c_str());
        return 1;
    }
    if (!engine::LevelSource::ToTemplate(text, level, error)) {
        std::fprintf(stderr, "content-packer: %s: %s\n", file.c_str(), error.c_str());
        return 1;
    }
    std::fputs(level.c_str(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--show-level") == 0) return ShowLevel(argv[2]);
    engine::ContentPacker::Options options;
    options.applicationId = engine::Device::packageName;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--content" && hasValue)
            options.contentFolder = argv[++i];
        else if (arg == "--out" && hasValue)
            options.outputFolder = argv[++i];
        else if (arg == "--package-id" && hasValue)
            options.applicationId = argv[++i];
        else if (arg == "--no-scramble")
            options.scramble = false;
        else
            return Usage();
    }
    if (options.contentFolder.empty() || options.outputFolder.empty()) return Usage();

    engine::ContentPacker::Report report = engine::ContentPacker::Pack(options);
    for (const std::string& error : report.errors) std::fprintf(stderr, "content-packer: %s\n", error.c_str());
    if (!report.ok) return 1;
    std::printf("content-packer: %zu bundle(s), %d file(s) copied to %s\n", report.bundles.size(), report.copiedFiles,
                options.outputFolder.c_str());
    return 0;
}
