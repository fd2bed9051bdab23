/*
 * Parses JSON into an ordered value through nlohmann's SAX interface, so that depth and repeated
 * keys are checked while reading. Parse feeds the text through TrackedIterator, which records the
 * read position, and the parser calls Builder, which puts each value straight into its final place
 * in the tree. A callback that returns false ends the parse, with the reason kept in Builder.
 * Where turns an offset into a line and column for messages.
 */
#include "engine/platform/OrderedJson.h"

#include <iterator>
#include <unordered_set>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// A character iterator over the text that remembers how far the reader has come, so that a
// fault found in a SAX callback (which is told no position) can say where it stands.
struct TrackedIterator {
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at = nullptr;
    // Points to a position shared by all copies of the iterator, since the parser works on copies
    // of its own.
    const char** furthest = nullptr;

    reference operator*() const { return *at; }
    TrackedIterator& operator++() {
        ++at;
        // Only moves forward, so an older copy that advances cannot set the position back.
        if (at > *furthest) *furthest = at;
        return *this;
    }
    TrackedIterator operator++(int) {
        TrackedIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TrackedIterator& other) const { return at == other.at; }
    bool operator!=(const TrackedIterator& other) const { return at != other.at; }
};

// Builds the value as nlohmann's DOM reader does, with a key set per open object.
class Builder : public nlohmann::json_sax<Json> {
public:
    Builder(Json& root, std::string_view text, const char** read, const OrderedJson::Options& options)
        : m_root(root), m_text(text), m_read(read), m_options(options) {}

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
        // The set makes the repeat check constant time on average; looking through the ordered
        // members would make large objects quadratic.
        if (level.keys.insert(name).second) {
            // Appends through the underlying vector, because ordered_map's own emplace would scan
            // for the key again. The set has its own copy of the name, so it can be moved here.
            members.Container::emplace_back(std::move(name), nullptr);
            // Valid until this object gets its next member, and the parser delivers the value
            // before the next key.
            m_member = &members.Container::back().second;
            return true;
        }
        if (m_options.refuseRepeatedKeys) {
            // The reader stands just past the key's closing quote.
            const size_t end = static_cast<size_t>(*m_read - m_text.data());
            const size_t start = end >= 2 ? m_text.rfind('"', end - 2) : 0;
            m_error = OrderedJson::Where(m_text, start == std::string_view::npos ? 0 : start) + ": the key \"" +
                      name.substr(0, 80) + "\" is given twice in one object";
            return false;
        }
        // The new value replaces the old one in the old position: {"a":1,"b":2,"a":3} gives a=3,
        // b=2.
        m_member = &members.find(name)->second;  // a repeated key: rare, so a scan is fine
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        // The library's message says where ("parse error at line 3, column 7: ..."); its
        // "[json.exception.parse_error.101] " prefix says nothing to a reader.
        const std::string what = e.what();
        const size_t close = what.find("] ");
        m_error = close == std::string::npos ? what : what.substr(close + 2);
        return false;
    }

    const std::string& error() const { return m_error; }

private:
    struct Level {
        // Points into the tree under m_root. The parent cannot grow while this container is open,
        // so its storage does not move.
        Json* value;
        std::unordered_set<std::string> keys;
    };

    // Places a value where the reader stands; returns where it went.
    Json* Place(Json&& value) {
        // No container is open, so this is the top-level value.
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
        // In an object, key() has already chosen the slot.
        return m_member;
    }

    bool Put(Json&& value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json&& container) {
        // Tested before the push: with maxDepth 2, the third opening of [[[ finds two levels open
        // and is refused.
        if (static_cast<int>(m_open.size()) >= m_options.maxDepth) {
            m_error = "nested deeper than " + std::to_string(m_options.maxDepth) + " levels";
            return false;
        }
        // Place runs before the push, while the back of m_open is still the parent.
        m_open.push_back(Level{Place(std::move(container)), {}});
        return true;
    }

    bool Close() {
        // The container was filled in place, so there is nothing to hand to the parent.
        m_open.pop_back();
        return true;
    }

    Json& m_root;
    std::string_view m_text;
    const char** m_read;
    const OrderedJson::Options& m_options;
    std::vector<Level> m_open;
    Json* m_member = nullptr;
    std::string m_error;
};

}  // namespace

std::optional<nlohmann::ordered_json> OrderedJson::Parse(std::string_view text, std::string* error,
                                                         const Options& options) {
    Json root;
    const char* read = text.data();
    Builder builder(root, text, &read, options);
    const TrackedIterator first{text.data(), &read};
    const TrackedIterator last{text.data() + text.size(), &read};
    // The two flags refuse anything but whitespace after the value, and refuse comments.
    const bool ok = Json::sax_parse(first, last, &builder, nlohmann::detail::input_format_t::json, true, false);
    if (!ok) {
        if (error) *error = builder.error().empty() ? "not JSON" : builder.error();
        // The partly built root is discarded.
        return std::nullopt;
    }
    return root;
}

std::optional<nlohmann::ordered_json> OrderedJson::Parse(std::string_view text, std::string* error) {
    return Parse(text, error, Options());
}

std::string OrderedJson::Where(std::string_view text, size_t offset) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace engine
