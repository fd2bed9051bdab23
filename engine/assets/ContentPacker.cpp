/*
 * Builds the output folder in one pass through Pack, the sole public entry point. Paths, the input
 * catalog and the options are checked first, then the old output is cleared, packed entries are
 * bundled, the remaining files are copied, and the catalog and marker are written. A copy of the
 * parsed catalog travels through the steps: PackEntry rewrites its entries and adds the bundles,
 * and that copy becomes the output catalog. The helpers return false after adding a line to the
 * error list, and Pack then stops at once with ok still false.
 */
#include "engine/assets/ContentPacker.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleScrambler.h"
#include "engine/assets/CatalogFile.h"
#include "engine/assets/ContentPath.h"
#include "engine/assets/JsonRecord.h"
#include "engine/assets/LevelSource.h"
#include "engine/platform/File.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* CATALOG = "catalog.json";

// Compares whole path components, so /a/content-out is not inside /a/content although the text
// starts the same. Equal paths count as inside, because the loop ends with every component of
// `outer` matched.
bool Inside(const fs::path& inner, const fs::path& outer) {
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

// Empties a previous output folder; refuses one the packer did not make.
bool PrepareOutput(const fs::path& out, std::vector<std::string>& errors) {
    std::error_code ec;
    if (fs::exists(out, ec)) {
        // A plain file at this path is not a directory, so it counts as not empty and is refused
        // below, since no marker can exist beneath it.
        bool empty = fs::is_directory(out, ec) && fs::directory_iterator(out, ec) == fs::directory_iterator();
        if (!empty && !fs::exists(out / ContentPacker::MARKER, ec)) {
            errors.push_back(out.string() + ": exists and was not made by the content packer; not touching it");
            return false;
        }
        fs::remove_all(out, ec);
        if (ec) {
            errors.push_back(out.string() + ": cannot be emptied: " + ec.message());
            return false;
        }
    }
    fs::create_directories(out, ec);
    if (ec) {
        errors.push_back(out.string() + ": cannot be made: " + ec.message());
        return false;
    }
    return true;
}

// Writes an output file readable by everyone, as shipped files are.
bool WriteShipped(const fs::path& target, std::string_view bytes) {
    // Permissions are set after the bytes are in place, and a failure to set them does not fail
    // the write.
    if (!File::WriteAtomic(target.string(), bytes)) return false;
    std::error_code ec;
    fs::permissions(target,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace, ec);
    return true;
}

// Turns one packed entry into a bundle file and points the entry at it. The entry and the bundle
// list change only after the file is written, so a false return leaves both as they were.
bool PackEntry(CatalogEntry& entry, CatalogFile& output, const fs::path& content, const fs::path& out,
               const std::string& key, ContentPacker::Report& report) {
    std::string text;
    std::string source = (content / entry.file).string();
    if (std::string why; !File::ReadAll(source, text, &why)) {
        report.errors.push_back(source + ": cannot be read: " + why);
        return false;
    }
    std::string problem;
    if (LevelSource::IsSourceFile(entry.file)) {
        std::string levelTemplate;
        if (!LevelSource::ToTemplate(text, levelTemplate, problem)) {
            report.errors.push_back(source + ": " + problem);
            return false;
        }
        text = std::move(levelTemplate);
    }
    // Parsed only as a check: the parsed value is dropped and the text itself goes into the
    // bundle, so broken JSON stops the build here.
    nlohmann::json json;
    if (!JsonRecord::ParseText(text, json, problem)) {
        report.errors.push_back(source + ": not valid JSON: " + problem);
        return false;
    }
    // The output catalog starts as a copy of the input, so a bundle already listed there can hold
    // this name; going on would overwrite its record.
    if (output.bundles.contains(entry.address)) {
        report.errors.push_back(source + ": a bundle named '" + entry.address + "' exists already");
        return false;
    }
    std::string bytes = AssetBundle::Pack({{entry.address, text}});
    // Taken before scrambling, so the recorded CRC describes the plain bundle bytes. Swapping
    // these two steps would change what the CRC means.
    uint32_t crc = AssetBundle::ChecksumOf(bytes);
    if (!key.empty()) BundleScrambler::Apply(bytes, key);

    // For the address "level-forest-1" this gives "bundles/level-forest-1.bundle", which is
    // relative to the output folder and is also the form stored in the catalog and the report.
    std::string file = "bundles/" + entry.address + ".bundle";
    fs::path target = out / file;
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (!WriteShipped(target, bytes)) {
        report.errors.push_back(target.string() + ": cannot be written");
        return false;
    }
    BundleLocation bundle;
    bundle.name = entry.address;
    bundle.file = file;
    bundle.crc = crc;
    bundle.scrambled = !key.empty();
    output.bundles[entry.address] = bundle;

    entry.bundle = entry.address;
    entry.asset = entry.address;
    entry.file.clear();
    entry.packed = false;
    report.bundles.push_back(file);
    return true;
}

// Copies regular files and passes over symbolic links. `skip` holds paths relative to the content
// folder, so "catalog.json" is left out at the top level while "levels/catalog.json" is still
// copied.
bool CopyOthers(const fs::path& content, const fs::path& out, const std::set<fs::path>& skip,
                ContentPacker::Report& report) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(content, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_symlink(ec) || !it->is_regular_file(ec)) continue;
        fs::path relative = fs::relative(it->path(), content, ec);
        if (ec || skip.contains(relative)) continue;
        fs::path target = out / relative;
        fs::create_directories(target.parent_path(), ec);
        fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            report.errors.push_back(it->path().string() + ": cannot be copied: " + ec.message());
            return false;
        }
        ++report.copiedFiles;
    }
    if (ec) {
        report.errors.push_back(content.string() + ": cannot be read: " + ec.message());
        return false;
    }
    return true;
}

}  // namespace

ContentPacker::Report ContentPacker::Pack(const Options& options) {
    Report report;
    std::error_code ec;
    // Canonical forms resolve "..", and links in the part of the path that exists, which the
    // component comparison in Inside relies on.
    fs::path content = fs::weakly_canonical(options.contentFolder, ec);
    fs::path out = fs::weakly_canonical(options.outputFolder, ec);
    if (ec || options.contentFolder.empty() || options.outputFolder.empty()) {
        report.errors.push_back("the content and output folders must both be given");
        return report;
    }
    // Checked both ways: an output inside the content would be copied into itself, and a content
    // folder inside the output would be deleted by PrepareOutput.
    if (Inside(out, content) || Inside(content, out)) {
        report.errors.push_back(out.string() + ": the output folder must be outside the content folder");
        return report;
    }

    std::string catalogPath = (content / CATALOG).string();
    std::string text;
    if (std::string why; !File::ReadAll(catalogPath, text, &why)) {
        report.errors.push_back(catalogPath + ": cannot be read: " + why);
        return report;
    }
    CatalogFile catalog;
    std::string error;
    if (!CatalogFile::Parse(text, catalogPath, catalog, error)) {
        report.errors.push_back(error);
        return report;
    }
    if (options.scramble && options.applicationId.empty()) {
        report.errors.push_back("scrambling needs the application identifier");
        return report;
    }
    // The first step that changes the disk. Bad options or an unsound catalog have returned by now
    // and leave an earlier output untouched.
    if (!PrepareOutput(out, report.errors)) return report;

    std::string key = options.scramble ? BundleScrambler::KeyFor(options.applicationId) : std::string();
    CatalogFile output = catalog;
    std::set<fs::path> skip{CATALOG, MARKER};
    // PackEntry adds to `output.bundles` while this loop walks `output.assets`; they are separate
    // maps, so the iteration stays valid.
    for (auto& [address, entry] : output.assets) {
        if (!entry.packed) continue;
        skip.insert(fs::path(entry.file));
        if (!PackEntry(entry, output, content, out, key, report)) return report;
    }
    if (!CopyOthers(content, out, skip, report)) return report;
    // The order matters: `||` stops at the first failure, so the marker is written only once the
    // catalog is in place. PrepareOutput looks for that marker on the next run.
    if (!WriteShipped(out / CATALOG, output.ToText()) ||
        !WriteShipped(out / MARKER, "packed from " + content.string() + "\n")) {
        report.errors.push_back(out.string() + ": the catalog cannot be written");
        return report;
    }
    report.ok = true;
    return report;
}

}  // namespace engine
