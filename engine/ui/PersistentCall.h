#pragma once

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/MessageArg.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

/// What a data-bound call passes to its operation.
enum class PersistentArgument { None = 0, Int = 1, Float = 2, String = 3, Bool = 4, Dynamic = 5 };
inline EnumNameTable EnumNamesOf(PersistentArgument) {
    static constexpr EnumName names[] = {
        {"None", PersistentArgument::None},   {"Int", PersistentArgument::Int},
        {"Float", PersistentArgument::Float}, {"String", PersistentArgument::String},
        {"Bool", PersistentArgument::Bool},   {"Dynamic", PersistentArgument::Dynamic}};
    return {names};
}

/// A call set up in data ("on click, call PlayOnclick on ../popup"): an operation by name on
/// a target object, through the message registry, with an optional fixed argument or, with
/// Dynamic, the event's own argument. An unknown name is logged, never a crash.
struct PersistentCall {
    Ref<GameObject> m_target;
    std::string m_method;
    PersistentArgument m_argument = PersistentArgument::None;
    int m_intArgument = 0;
    float m_floatArgument = 0.0f;
    std::string m_stringArgument;
    bool m_boolArgument = false;

    /// Sends the message; `dynamic` is the event's argument (used with Dynamic).
    void Invoke(const MessageArg& dynamic) const;
    void Fields(FieldVisitor& v);
};

}  // namespace engine
