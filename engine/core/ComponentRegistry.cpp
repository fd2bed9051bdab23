/*
 * Maps type names to factories in one table shared by the whole program.
 */
#include "engine/core/ComponentRegistry.h"

namespace engine {

std::map<std::string, ComponentRegistry::Factory, std::less<>>& ComponentRegistry::Table() {
    // Built on first use, so registration during static initialisation finds it ready.
    static std::map<std::string, Factory, std::less<>> table;
    return table;
}

// A repeated name replaces the earlier factory.
void ComponentRegistry::Add(std::string name, Factory factory) { Table()[std::move(name)] = std::move(factory); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    // The transparent comparator allows lookup without building a std::string.
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view name) { return Table().find(name) != Table().end(); }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Table()) names.push_back(name);
    return names;
}

}  // namespace engine
