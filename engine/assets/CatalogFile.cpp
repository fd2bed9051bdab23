#include "engine/assets/CatalogFile.h"

#include <cmath>
#include <limits>
#include <set>

#include "engine/assets/ContentPath.h"
#include "engine/assets/JsonRecord.h"

namespace engine {

namespace {

using Json = nlohmann::json;

bool CheckKeys(const Json& j, const std::set<std::string, std::less<>>& allowed, std::string& bad) {
    for (const auto& [key, value] : j.items()) {
        if (!allowed.contains(key)) {
            bad = key;
            return false;
        }
    }
    return true;
}

bool ReadEntry(const std::string& address, const Json& j, CatalogEntry& entry, std::string& error) {
    std::string where = "assets." + address;
    std::string bad;
    if (!j.is_object()) return (error = where + ": wants an object"), false;
    if (!CheckKeys(j, {"kind", "file", "bundle", "asset", "packed"}, bad)) {
        return (error = where + "." + bad + ": unknown member"), false;
    }
    entry.address = address;
    std::string kind = j.contains("kind") && j["kind"].is_string() ? j["kind"].get<std::string>() : "";
    if (kind == "template")
        entry.kind = AssetKind::Template;
    else if (kind == "scene")
        entry.kind = AssetKind::Scene;
    else if (kind == "text")
        entry.kind = AssetKind::Text;
    else
        return (error = where + ".kind: wants \"template\", \"scene\" or \"text\""), false;

    bool hasFile = j.contains("file");
    bool hasBundle = j.contains("bundle") || j.contains("asset");
    if (hasFile == hasBundle) return (error = where + ": wants either \"file\" or \"bundle\" with \"asset\""), false;
    if (hasFile) {
        if (!j["file"].is_string() || !ContentPath::IsSafeRelative(j["file"].get<std::string>())) {
            return (error = where + ".file: wants a relative path inside the content folder"), false;
        }
        entry.file = j["file"].get<std::string>();
    } else {
        if (!j.contains("bundle") || !j["bundle"].is_string() ||
            !ContentPath::IsValidAddress(j["bundle"].get<std::string>())) {
            return (error = where + ".bundle: wants a bundle name"), false;
        }
        if (!j.contains("asset") || !j["asset"].is_string() || j["asset"].get<std::string>().empty()) {
            return (error = where + ".asset: wants the asset's name in the bundle"), false;
        }
        entry.bundle = j["bundle"].get<std::string>();
        entry.asset = j["asset"].get<std::string>();
    }
    if (j.contains("packed")) {
        if (!j["packed"].is_boolean()) return (error = where + ".packed: wants true or false"), false;
        entry.packed = j["packed"].get<bool>();
        if (entry.packed && (entry.kind != AssetKind::Template || !hasFile)) {
            return (error = where + ".packed: only template files can be packed"), false;
        }
    }
    return true;
}

bool ReadBundle(const std::string& name, const Json& j, BundleLocation& bundle, std::string& error) {
    std::string where = "bundles." + name;
    std::string bad;
    if (!j.is_object()) return (error = where + ": wants an object"), false;
    if (!CheckKeys(j, {"file", "crc", "scrambled", "timeout", "retries"}, bad)) {
        return (error = where + "." + bad + ": unknown member"), false;
    }
    bundle.name = name;
    if (!j.contains("file") || !j["file"].is_string() || !ContentPath::IsSafeRelative(j["file"].get<std::string>())) {
        return (error = where + ".file: wants a relative path inside the content folder"), false;
    }
    bundle.file = j["file"].get<std::string>();
    if (j.contains("crc")) {
        const Json& crc = j["crc"];
        if (!crc.is_number_unsigned() || crc.get<uint64_t>() > std::numeric_limits<uint32_t>::max()) {
            return (error = where + ".crc: wants a 32-bit unsigned number"), false;
        }
        bundle.crc = crc.get<uint32_t>();
    }
    if (j.contains("scrambled")) {
        if (!j["scrambled"].is_boolean()) return (error = where + ".scrambled: wants true or false"), false;
        bundle.scrambled = j["scrambled"].get<bool>();
    }
    if (j.contains("timeout")) {
        const Json& t = j["timeout"];
        if (!t.is_number() || !std::isfinite(t.get<double>()) || t.get<double>() < 0) {
            return (error = where + ".timeout: wants seconds, 0 or more"), false;
        }
        bundle.timeoutSeconds = t.get<double>();
    }
    if (j.contains("retries")) {
        const Json& r = j["retries"];
        if (!r.is_number_integer() || r.get<int64_t>() < 0 || r.get<int64_t>() > 100) {
            return (error = where + ".retries: wants a whole number from 0 to 100"), false;
        }
        bundle.retryCount = r.get<int>();
    }
    return true;
}

}  // namespace

const char* CatalogFile::KindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template:
            return "template";
        case AssetKind::Scene:
            return "scene";
        case AssetKind::Text:
            return "text";
    }
    return "template";
}

bool CatalogFile::Parse(std::string_view text, std::string_view source, CatalogFile& out, std::string& error) {
    std::string prefix = std::string(source) + ": ";
    Json json;
    std::string problem;
    if (!JsonRecord::ParseText(text, json, problem)) {
        error = prefix + "not valid JSON: " + problem;
        return false;
    }
    std::string bad;
    if (!json.is_object()) return (error = prefix + "a catalog is a JSON object"), false;
    if (!CheckKeys(json, {"version", "assets", "bundles", "comment"}, bad)) {
        return (error = prefix + bad + ": unknown member"), false;
    }
    if (!json.contains("version") || !json["version"].is_number_integer() ||
        json["version"].get<int64_t>() != VERSION) {
        return (error = prefix + "version: wants " + std::to_string(VERSION)), false;
    }
    CatalogFile catalog;
    if (json.contains("bundles")) {
        if (!json["bundles"].is_object()) return (error = prefix + "bundles: wants an object"), false;
        for (const auto& [name, value] : json["bundles"].items()) {
            if (!ContentPath::IsValidAddress(name)) {
                return (error = prefix + "bundles." + name + ": a bundle name is letters, digits, '-' and '_'"), false;
            }
            BundleLocation bundle;
            if (!ReadBundle(name, value, bundle, problem)) return (error = prefix + problem), false;
            catalog.bundles.emplace(name, std::move(bundle));
        }
    }
    if (json.contains("assets")) {
        if (!json["assets"].is_object()) return (error = prefix + "assets: wants an object"), false;
        for (const auto& [address, value] : json["assets"].items()) {
            if (!ContentPath::IsValidAddress(address)) {
                return (error = prefix + "assets." + address + ": an address is letters, digits, '-' and '_'"), false;
            }
            CatalogEntry entry;
            if (!ReadEntry(address, value, entry, problem)) return (error = prefix + problem), false;
            if (entry.inBundle() && !catalog.bundles.contains(entry.bundle)) {
                return (error = prefix + "assets." + address + ".bundle: no bundle '" + entry.bundle + "'"), false;
            }
            catalog.assets.emplace(address, std::move(entry));
        }
    }
    out = std::move(catalog);
    return true;
}

std::string CatalogFile::ToText() const {
    nlohmann::ordered_json json;
    json["version"] = VERSION;
    nlohmann::ordered_json assetsJson = nlohmann::ordered_json::object();
    for (const auto& [address, entry] : assets) {
        nlohmann::ordered_json e;
        e["kind"] = KindName(entry.kind);
        if (entry.inBundle()) {
            e["bundle"] = entry.bundle;
            e["asset"] = entry.asset;
        } else {
            e["file"] = entry.file;
        }
        if (entry.packed) e["packed"] = true;
        assetsJson[address] = std::move(e);
    }
    json["assets"] = std::move(assetsJson);
    nlohmann::ordered_json bundlesJson = nlohmann::ordered_json::object();
    for (const auto& [name, bundle] : bundles) {
        nlohmann::ordered_json b;
        b["file"] = bundle.file;
        b["crc"] = bundle.crc;
        b["scrambled"] = bundle.scrambled;
        b["timeout"] = bundle.timeoutSeconds;
        b["retries"] = bundle.retryCount;
        bundlesJson[name] = std::move(b);
    }
    json["bundles"] = std::move(bundlesJson);
    return JsonRecord::Dump(json, 2) + "\n";
}

}  // namespace engine
