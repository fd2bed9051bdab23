/*
 * Turns JSON text into an insertion-ordered value by handling nlohmann's SAX events with a stack
 * of open containers. An opening event puts an empty container into its parent and pushes it, a
 * plain value goes into the container on top, and a closing event pops it. A handler that returns
 * false stops the parse, and its message goes back to the caller.
 */
#include "sdk/OrderedJson.h"

#include <unordered_set>
#include <vector>

#include "engine/platform/JsonDepth.h"

namespace sdk {

namespace {

using Json = nlohmann::ordered_json;

// Builds the value as nlohmann's DOM reader does, with a key set per open object.
class Builder : public nlohmann::json_sax<Json> {
public:
    explicit Builder(Json& root) : m_root(root) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }

    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        Level& level = m_open.back();
        auto& members = level.value->get_ref<Json::object_t&>();
        // insert copies the name, so the original can still be moved into the member below.
        if (level.keys.insert(name).second) {
            // Appending through the base container skips the ordered map's own search for the key.
            // The null holds the place until the value arrives.
            members.Container::emplace_back(std::move(name), nullptr);
            m_member = &members.Container::back().second;
        } else {
            // With {"a":1,"b":2,"a":3} the third key points back at the first slot, giving a=3,
            // b=2.
            m_member = &members.find(name)->second;  // a repeated key: rare, so a scan is fine
        }
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        m_error = "not JSON at byte " + std::to_string(position) + ": " + e.what();
        return false;
    }

    const std::string& error() const { return m_error; }

private:
    struct Level {
        Json* value;
        std::unordered_set<std::string> keys;
    };

    // Places a value where the reader stands; returns where it went.
    Json* Place(Json&& value) {
        if (m_open.empty()) {
            m_root = std::move(value);
            return &m_root;
        }
        Json& parent = *m_open.back().value;
        if (parent.is_array()) {
            parent.get_ref<Json::array_t&>().push_back(std::move(value));
            return &parent.get_ref<Json::array_t&>().back();
        }
        *m_member = std::move(value);
        return m_member;
    }

    bool Put(Json&& value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json&& container) {
        // The size counts containers already open, so exactly MAX_DEPTH levels pass and the next
        // one is refused.
        if (static_cast<int>(m_open.size()) >= engine::JsonDepth::MAX_DEPTH) {
            m_error = "nested deeper than " + std::to_string(engine::JsonDepth::MAX_DEPTH) + " levels";
            return false;
        }
        // The pointer into the parent stays valid because the parent gains no element until this
        // container closes.
        m_open.push_back(Level{Place(std::move(container)), {}});
        return true;
    }

    bool Close() {
        m_open.pop_back();
        return true;
    }

    Json& m_root;
    std::vector<Level> m_open;
    Json* m_member = nullptr;
    std::string m_error;
};

}  // namespace

std::optional<nlohmann::ordered_json> OrderedJson::Parse(std::string_view text, std::string* error) {
    Json root;
    Builder builder(root);
    // The last two arguments reject text after the first value and treat comments as errors.
    const bool ok = Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true, false);
    if (!ok) {
        if (error) *error = builder.error().empty() ? "not JSON" : builder.error();
        return std::nullopt;
    }
    return root;
}

}  // namespace sdk
