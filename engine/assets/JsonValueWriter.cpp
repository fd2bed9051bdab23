/*
 * Turns the fields a target lists into a JSON tree. Visit receives a name and a slot, and
 * std::visit picks the Convert for the type the slot points to; Convert shapes the value and Put
 * stores it. Lists and nested structs use a writer of their own, whose finished JSON is moved into
 * the parent's.
 */
#include "engine/assets/JsonValueWriter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

using Json = nlohmann::ordered_json;

Json JsonValueWriter::FloatValue(float value) {
    if (!std::isfinite(value)) return nullptr;
    char text[32];
    // One byte is held back for the terminator, since to_chars writes none and strtod needs it.
    auto [end, ec] = std::to_chars(text, text + sizeof(text) - 1, value);
    if (ec != std::errc()) return static_cast<double>(value);
    *end = '\0';
    // Reading the short text as a double gives 0.1 for 0.1f, where a plain cast would give
    // 0.10000000149011612.
    return std::strtod(text, nullptr);
}

void JsonValueWriter::Put(std::string_view name, Json value) {
    if (m_element)
        m_json = std::move(value);
    else
        m_json[std::string(name)] = std::move(value);
}

// Text and whole numbers go in as they are.
template <class T>
void JsonValueWriter::Convert(std::string_view name, T& value) {
    Put(name, value);
}

template <>
void JsonValueWriter::Convert(std::string_view name, float& value) {
    Put(name, FloatValue(value));
}

template <>
void JsonValueWriter::Convert(std::string_view name, double& value) {
    Put(name, std::isfinite(value) ? Json(value) : Json(nullptr));
}

template <>
void JsonValueWriter::Convert(std::string_view name, Vector2& value) {
    Put(name, Json::array({FloatValue(value.x), FloatValue(value.y)}));
}

template <>
void JsonValueWriter::Convert(std::string_view name, Vector3& value) {
    Put(name, Json::array({FloatValue(value.x), FloatValue(value.y), FloatValue(value.z)}));
}

template <>
void JsonValueWriter::Convert(std::string_view name, Color& value) {
    Put(name, Json::array({FloatValue(value.r), FloatValue(value.g), FloatValue(value.b), FloatValue(value.a)}));
}

template <>
void JsonValueWriter::Convert(std::string_view name, RefField& /*value*/) {
    Put(name, nullptr);
}

template <>
void JsonValueWriter::Convert(std::string_view name, ListField& value) {
    Json items = Json::array();
    for (size_t i = 0; i < value.Size(); ++i) {
        JsonValueWriter element;
        element.m_element = true;
        // An element that visits nothing stays null instead of becoming the constructor's empty
        // object.
        element.m_json = nullptr;
        value.VisitElement(i, element);
        items.push_back(std::move(element.m_json));
    }
    Put(name, std::move(items));
}

template <>
void JsonValueWriter::Convert(std::string_view name, StructField& value) {
    JsonValueWriter nested;
    value.Visit(nested);
    Put(name, std::move(nested.m_json));
}

// Stays below the Convert specialisations: each must be declared before the use here would
// instantiate the general template.
void JsonValueWriter::Visit(std::string_view name, FieldSlot slot) {
    std::visit([&](auto* value) { Convert(name, *value); }, slot);
}

}  // namespace engine
