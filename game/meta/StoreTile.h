#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// What every tile of the store lists has: its picture (full colour when owned, greyed when
/// not), its selection mark (a tile may have none) and its lock.
class StoreTile : public engine::Behaviour {
public:
    static constexpr engine::Color OWNED_COLOUR{1.0f, 1.0f, 1.0f, 1.0f};
    /// Dim enough to read as locked, light enough that dark and light labels both still read on it.
    static constexpr engine::Color LOCKED_COLOUR{0.85f, 0.85f, 0.85f, 1.0f};
    /// The unlock text's animation: the wait, then growing and shrinking away.
    static constexpr float UNLOCK_DELAY = 1.0f;
    static constexpr float UNLOCK_GROW = 1.2f;
    static constexpr float UNLOCK_STEP_SECONDS = 0.5f;
    /// The unlock text: "UNLOCK", then the level on a second line.
    static std::string UnlockText(int level);

    /// The tile's portrait (tinted LOCKED_COLOUR while not owned).
    engine::Ref<engine::Image> m_avatar;
    /// The mark of the chosen tile.
    engine::Ref<engine::GameObject> m_check;
    /// The tile's lock, hidden once the tile is unlocked.
    engine::Ref<engine::GameObject> m_lock;

    void Fields(engine::FieldVisitor& v) override;

    /// The selection mark follows `focused`.
    void Focus(bool focused);
    bool focused() const;
    /// Shown as owned from now on: no lock, the picture in full colour.
    virtual void Unlock();
    /// The skin, weapon or team the tile stands for.
    virtual int key() const = 0;

protected:
    /// The picture (at its own size when `nativeSize`), coloured as owned or not.
    void SetAvatar(const std::string& sprite, bool owned, bool nativeSize = true);
    /// When `active`: shows the text, and after a second grows it to 1.2 times, shrinks it to
    /// nothing and hides it, half a second each.
    static void AnimationUnlock(const engine::Ref<engine::Text>& text, bool active);
};

}  // namespace game
