#pragma once

#include <string>
#include <vector>

#include "EnemyTestSupport.h"

namespace enemies_test {

/// The enemy test bed with the shipped content loaded, so a test can place a shipped monster by
/// its address; the game quits (back) before the content goes.
class ShippedMonsterTest : public ShippedContentTest {
public:
    ~ShippedMonsterTest() override { game::GameController::quitEvent.Invoke(game::QuitGameReason::Back); }

    /// A copy of the shipped template `address` at `at`, its body placed there too.
    static engine::GameObject& Place(const std::string& address, Vector2 at) { return Make(address, at); }

    /// Live objects tagged `tag` that carry a T.
    template <class T>
    static std::vector<T*> Live(const std::string& tag) {
        std::vector<T*> out;
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(tag))
            if (auto* c = go->GetComponent<T>(); c && go->activeInHierarchy()) out.push_back(c);
        return out;
    }
};

}  // namespace enemies_test
