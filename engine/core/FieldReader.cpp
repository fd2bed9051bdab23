#include "engine/core/FieldReader.h"

namespace engine {

void FieldReader::Put(std::string_view name, FieldValue value) {
    m_fields.emplace_back(std::string(name), std::move(value));
}

// Plain values go in as the kind a FieldValue keeps them as.
template <class T>
void FieldReader::Convert(std::string_view name, T& value) {
    Put(name, static_cast<FieldStorageOf<T>>(value));
}

template <>
void FieldReader::Convert(std::string_view name, RefField& value) {
    Object* target = value.Get();
    Put(name, FieldValue::ObjectRef{target ? target->id() : ObjectId{}});
}

template <>
void FieldReader::Convert(std::string_view name, ListField& value) {
    FieldValue::List items;
    items.reserve(value.Size());
    for (size_t i = 0; i < value.Size(); ++i) {
        FieldReader element;
        value.VisitElement(i, element);
        items.push_back(element.m_fields.empty() ? FieldValue{} : std::move(element.m_fields.front().second));
    }
    Put(name, std::move(items));
}

template <>
void FieldReader::Convert(std::string_view name, StructField& value) {
    FieldReader nested;
    value.Visit(nested);
    Put(name, std::move(nested.m_fields));
}

void FieldReader::Visit(std::string_view name, FieldSlot slot) {
    std::visit([&](auto* value) { Convert(name, *value); }, slot);
}

}  // namespace engine
