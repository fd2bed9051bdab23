/*
 * Maps names to factories for state behaviours; Create calls the factory, or gives null for an
 * unknown name.
 */
#include "engine/anim/StateMachineBehaviourRegistry.h"

#include <map>

namespace engine {

namespace {
// Built on first use, so Add also works during the static initialisation of other files.
std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>>& Table() {
    static std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>> table;
    return table;
}
}  // namespace

void StateMachineBehaviourRegistry::Add(std::string name, Factory factory) {
    // Adding a name again replaces its factory.
    Table()[std::move(name)] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Create(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second();
}

bool StateMachineBehaviourRegistry::Has(std::string_view name) { return Table().count(name) > 0; }

}  // namespace engine
