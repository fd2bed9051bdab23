/*
 * Reads an argument whose type is known only at run time. To() tries the exact type first and
 * falls back on AsNumber for numeric and enum targets.
 */
#include "engine/core/MessageArg.h"

namespace engine {

// Each any_cast matches one exact type, so a held short or unsigned is refused. An int64 beyond
// 2^53 can lose its low digits in the double.
bool MessageArg::AsNumber(double& out) const {
    if (auto* i = std::any_cast<int>(&m_value))
        out = *i;
    else if (auto* l = std::any_cast<int64_t>(&m_value))
        out = static_cast<double>(*l);
    else if (auto* f = std::any_cast<float>(&m_value))
        out = *f;
    else if (auto* d = std::any_cast<double>(&m_value))
        out = *d;
    else if (auto* b = std::any_cast<bool>(&m_value))
        out = *b ? 1.0 : 0.0;
    else
        return false;
    return true;
}

std::string MessageArg::TypeName() const {
    if (!m_value.has_value()) return "none";
    if (m_value.type() == typeid(int)) return "int";
    if (m_value.type() == typeid(int64_t)) return "int64";
    if (m_value.type() == typeid(float)) return "float";
    if (m_value.type() == typeid(double)) return "double";
    if (m_value.type() == typeid(bool)) return "bool";
    if (m_value.type() == typeid(std::string)) return "string";
    // Implementation-defined text, possibly mangled.
    return m_value.type().name();
}

}  // namespace engine
