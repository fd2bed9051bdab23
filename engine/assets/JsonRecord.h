#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/JsonValueReader.h"
#include "engine/assets/JsonValueWriter.h"
#include "engine/core/FieldWriter.h"

namespace engine {

/// JSON for plain records: a record is any struct with `void Fields(FieldVisitor&)`, and its
/// JSON form is one object whose members are the listed fields, by the names `Fields` gives.
///
/// Reading sets each member present in the JSON; members absent from it keep the values the
/// record already has (its defaults, for a new record), members the record does not list are
/// ignored, and a member of the wrong kind keeps its value and is reported. Writing produces the
/// members in the order `Fields` lists them.
///
/// ```
/// struct PetAdsInfo { int id = 0; int max_ads = 0;
///                     void Fields(FieldVisitor& v) { v.Field("id", id); v.Field("max_ads", max_ads); } };
/// PetAdsInfo info = JsonRecord::Parse<PetAdsInfo>(R"({"id": 3})", "pet-data");  // max_ads stays 0
/// std::string text = JsonRecord::ToText(info);                                     // {"id":3,"max_ads":0}
/// ```
class JsonRecord {
public:
    /// Reads `json` into `record`. False (record untouched) when `json` is not an object.
    /// Members of the wrong kind are added to `problems` as "member: what was wrong".
    template <class T>
    static bool Read(const nlohmann::json& json, T& record, std::vector<std::string>* problems = nullptr) {
        if (!json.is_object()) {
            if (problems) problems->push_back("the text is not a JSON object");
            return false;
        }
        JsonValueReader reader = JsonValueReader::Read(json, record);
        // The reader already reported every value it could not take; those are not in the map.
        FieldWriter::Write(record, reader.values());
        if (problems) {
            for (const auto& p : reader.problems()) problems->push_back(p.field + ": " + p.message);
        }
        return true;
    }

    /// Reads JSON text into `record`. Text that is not a JSON object leaves the record as it was
    /// and is logged as an error naming `source`; members of the wrong kind are logged as warnings.
    /// Returns false only for text that could not be used at all.
    template <class T>
    static bool FromText(std::string_view text, T& record, std::string_view source = "JSON text") {
        nlohmann::json json;
        std::string error;
        if (!ParseText(text, json, error)) {
            ReportUnreadable(source, error);
            return false;
        }
        std::vector<std::string> problems;
        bool read = Read(json, record, &problems);
        if (!read)
            ReportUnreadable(source, problems.front());
        else
            ReportProblems(source, problems);
        return read;
    }

    /// A new record read from JSON text; a new default record when the text cannot be used.
    template <class T>
    static T Parse(std::string_view text, std::string_view source = "JSON text") {
        T record{};
        FromText(text, record, source);
        return record;
    }

    /// Reads the JSON file at `path` into `record`, as FromText does. A missing file is an error.
    template <class T>
    static bool FromFile(const std::string& path, T& record) {
        std::string text;
        if (!ReadFileText(path, text)) return false;
        return FromText(text, record, path);
    }

    /// The record as a JSON object, members in declaration order.
    template <class T>
    static nlohmann::ordered_json ToJson(const T& record) {
        T copy(record);  // Fields() is not const; the copy keeps the caller's record untouched
        return JsonValueWriter::Write(copy);
    }

    /// The record as JSON text: compact by default, or indented by `indent` spaces.
    template <class T>
    static std::string ToText(const T& record, int indent = -1) {
        return Dump(ToJson(record), indent);
    }

    /// Writes the record to `path` (indented by two spaces), replacing the file atomically.
    template <class T>
    static bool ToFile(const std::string& path, const T& record) {
        return WriteFileText(path, ToText(record, 2) + "\n");
    }

    /// Parses JSON text. On failure `error` says where and why ("line 3, column 7: ..."). Text
    /// nested deeper than JsonDepth::MAX_DEPTH is refused before it is parsed.
    static bool ParseText(std::string_view text, nlohmann::json& out, std::string& error);
    /// JSON text of a value; text that is not valid UTF-8 is replaced rather than thrown on.
    static std::string Dump(const nlohmann::ordered_json& json, int indent = -1);
    static std::string Dump(const nlohmann::json& json, int indent = -1);

private:
    static void ReportUnreadable(std::string_view source, std::string_view why);
    static void ReportProblems(std::string_view source, const std::vector<std::string>& problems);
    static bool ReadFileText(const std::string& path, std::string& out);
    static bool WriteFileText(const std::string& path, const std::string& text);
};

}  // namespace engine
