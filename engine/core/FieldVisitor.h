#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class FieldVisitor;
class GameObject;
class Component;

/// A type-erased reference field (a `Ref<T>` member).
class RefField {
public:
    virtual ~RefField() = default;
    /// The referenced object, or nullptr.
    virtual Object* Get() const = 0;
    /// Points the field at `object` (a game object or a component); when the field wants a
    /// component and gets a game object, the object's component of that type is used, and the
    /// other way round. Returns false (field unchanged) when no object of the right type fits.
    virtual bool Set(Object* object) = 0;
    virtual void Clear() = 0;
};

/// A type-erased list field (a `std::vector<T>` member).
class ListField {
public:
    virtual ~ListField() = default;
    virtual size_t Size() const = 0;
    virtual void Resize(size_t size) = 0;
    /// Visits element i as a field with an empty name.
    virtual void VisitElement(size_t i, FieldVisitor& visitor) = 0;
};

/// A type-erased nested record field (a member struct with its own `Fields`).
class StructField {
public:
    virtual ~StructField() = default;
    virtual void Visit(FieldVisitor& visitor) = 0;
};

/// A type-erased enumeration field whose values have names (see EnumNames.h).
class EnumField {
public:
    virtual ~EnumField() = default;
    virtual int64_t Get() const = 0;
    virtual void Set(int64_t value) = 0;
    virtual EnumNameTable Names() const = 0;
};

template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) {
    t.Fields(v);
};

/// Walks the editor-set fields of a component (or record): each component lists its fields
/// once in `Fields(FieldVisitor&)`, and template loading, cloning and debug dumps all use that.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, int64_t& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, double& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, Vector2& value) = 0;
    virtual void Field(std::string_view name, Vector3& value) = 0;
    virtual void Field(std::string_view name, Color& value) = 0;
    virtual void Field(std::string_view name, RefField& value) = 0;
    virtual void Field(std::string_view name, ListField& value) = 0;
    virtual void Field(std::string_view name, StructField& value) = 0;
    /// An enumeration with names; visitors that do not care about the names see its number.
    virtual void Field(std::string_view name, EnumField& value);

    /// Enumerations travel as their whole-number value; one with names (NamedEnum) also offers
    /// them to the visitor.
    template <class E>
    requires std::is_enum_v<E>
    void Field(std::string_view name, E& value) {
        if constexpr (NamedEnum<E>) {
            EnumFieldOf<E> field(value);
            Field(name, static_cast<EnumField&>(field));
        } else {
            int raw = static_cast<int>(value);
            Field(name, raw);
            value = static_cast<E>(raw);
        }
    }

    template <class T>
    void Field(std::string_view name, Ref<T>& value);

    template <class T>
    void Field(std::string_view name, std::vector<T>& value);

    template <class S>
    requires HasFields<S>
    void Field(std::string_view name, S& value);

private:
    template <class E>
    class EnumFieldOf final : public EnumField {
    public:
        explicit EnumFieldOf(E& value) : m_value(value) {}
        int64_t Get() const override { return static_cast<int64_t>(m_value); }
        void Set(int64_t value) override { m_value = static_cast<E>(value); }
        EnumNameTable Names() const override { return EnumNamesOf(m_value); }

    private:
        E& m_value;
    };
};

namespace detail {

// Implemented in FieldVisitor.cpp so this header does not need GameObject.h.
Object* PickComponentOrObject(Object* object, bool wantsGameObject, bool (*accepts)(Object*));

template <class T>
class RefFieldOf final : public RefField {
public:
    explicit RefFieldOf(Ref<T>& ref) : m_ref(ref) {}
    Object* Get() const override { return m_ref.Get(); }
    bool Set(Object* object) override {
        Object* picked = PickComponentOrObject(object, std::is_same_v<T, GameObject>, &Accepts);
        if (!picked) return false;
        m_ref = static_cast<T*>(picked);
        return true;
    }
    void Clear() override { m_ref.Reset(); }

private:
    static bool Accepts(Object* o) { return dynamic_cast<T*>(o) != nullptr; }
    Ref<T>& m_ref;
};

template <class T>
class ListFieldOf final : public ListField {
public:
    explicit ListFieldOf(std::vector<T>& list) : m_list(list) {}
    size_t Size() const override { return m_list.size(); }
    void Resize(size_t size) override { m_list.resize(size); }
    void VisitElement(size_t i, FieldVisitor& visitor) override {
        if constexpr (std::is_same_v<T, bool>) {
            bool value = m_list[i];
            visitor.Field("", value);
            m_list[i] = value;
        } else {
            visitor.Field("", m_list[i]);
        }
    }

private:
    std::vector<T>& m_list;
};

template <class S>
class StructFieldOf final : public StructField {
public:
    explicit StructFieldOf(S& value) : m_value(value) {}
    void Visit(FieldVisitor& visitor) override { m_value.Fields(visitor); }

private:
    S& m_value;
};

}  // namespace detail

template <class T>
void FieldVisitor::Field(std::string_view name, Ref<T>& value) {
    detail::RefFieldOf<T> field(value);
    Field(name, static_cast<RefField&>(field));
}

template <class T>
void FieldVisitor::Field(std::string_view name, std::vector<T>& value) {
    detail::ListFieldOf<T> field(value);
    Field(name, static_cast<ListField&>(field));
}

template <class S>
requires HasFields<S>
void FieldVisitor::Field(std::string_view name, S& value) {
    detail::StructFieldOf<S> field(value);
    Field(name, static_cast<StructField&>(field));
}

}  // namespace engine
