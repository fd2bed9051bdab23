#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/StateMachineBehaviour.h"

namespace engine {

/// State-machine behaviours by name, so controller data can attach them to states
/// (`"behaviours": ["StateMachineHandler"]`). The game registers its behaviours at start-up.
class StateMachineBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    template <class T>
    static void Register(std::string name) {
        Add(std::move(name), [] { return std::make_unique<T>(); });
    }
    static void Add(std::string name, Factory factory);
    /// A new behaviour of that name, or nullptr for an unknown name.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
    static bool Has(std::string_view name);
};

}  // namespace engine
