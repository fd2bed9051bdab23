#include "engine/core/FieldReader.h"

namespace engine {

void FieldReader::Put(std::string_view name, FieldValue value) {
    m_fields.emplace_back(std::string(name), std::move(value));
}

void FieldReader::Field(std::string_view name, bool& value) { Put(name, value); }
void FieldReader::Field(std::string_view name, int& value) { Put(name, static_cast<int64_t>(value)); }
void FieldReader::Field(std::string_view name, int64_t& value) { Put(name, value); }
void FieldReader::Field(std::string_view name, float& value) { Put(name, static_cast<double>(value)); }
void FieldReader::Field(std::string_view name, double& value) { Put(name, value); }
void FieldReader::Field(std::string_view name, std::string& value) { Put(name, value); }
void FieldReader::Field(std::string_view name, Vector2& value) { Put(name, value); }
void FieldReader::Field(std::string_view name, Vector3& value) { Put(name, value); }
void FieldReader::Field(std::string_view name, Color& value) { Put(name, value); }

void FieldReader::Field(std::string_view name, RefField& value) {
    Object* target = value.Get();
    Put(name, FieldValue::ObjectRef{target ? target->id() : ObjectId{}});
}

void FieldReader::Field(std::string_view name, ListField& value) {
    FieldValue::List items;
    items.reserve(value.Size());
    for (size_t i = 0; i < value.Size(); ++i) {
        FieldReader element;
        value.VisitElement(i, element);
        items.push_back(element.m_fields.empty() ? FieldValue{} : std::move(element.m_fields.front().second));
    }
    Put(name, std::move(items));
}

void FieldReader::Field(std::string_view name, StructField& value) {
    FieldReader nested;
    value.Visit(nested);
    Put(name, std::move(nested.m_fields));
}

}  // namespace engine
