#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// Component types by name, so data (templates) can name the components to add.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    /// Registers T under its ENGINE_COMPONENT name; registering again is harmless.
    template <class T>
    static void Register() {
        Add(std::string(T::TYPE_NAME), [] { return std::make_unique<T>(); });
    }
    static void Add(std::string name, Factory factory);
    /// A new component of the named type, or nullptr for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();

private:
    static std::map<std::string, Factory, std::less<>>& Table();
};

}  // namespace engine
