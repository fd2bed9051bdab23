#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

/// The gacha statue between two waves: armed from the start, or by a trigger-bus key; touched by
/// the player while armed, it opens the challenge gacha with its weapons (in the auto-fire mode,
/// that mode's booster panel) and is gone.
class ObjectGachaBooster final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectGachaBooster)

public:
    /// The trigger key that arms the statue; empty: armed from the start.
    std::string m_keyActive;
    /// The weapons of the gacha's weapon reel.
    std::vector<int> m_idWeapons;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    void OnTrigger(const std::string& key, bool state);

    bool armed() const { return m_stateObject; }
    bool opened() const { return m_opened; }

private:
    void Touch(engine::Collider2D& other);

    bool m_stateObject = false;
    bool m_opened = false;
};

}  // namespace game
