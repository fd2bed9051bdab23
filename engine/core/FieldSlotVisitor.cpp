#include "engine/core/FieldSlotVisitor.h"

namespace engine {

std::string FieldSlotVisitor::PathOf(std::string_view path, std::string_view name) {
    if (name.empty()) return std::string(path);
    if (path.empty()) return std::string(name);
    std::string joined(path);
    joined += '.';
    joined += name;
    return joined;
}

std::string FieldSlotVisitor::ElementPath(std::string_view path, size_t index) {
    return std::string(path) + "[" + std::to_string(index) + "]";
}

}  // namespace engine
