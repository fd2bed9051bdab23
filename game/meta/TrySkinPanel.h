#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

/// What the carousel's three panels share: under the home character, Select for a skin owned
/// (premium skins always count as owned), Try for a video otherwise, nothing for the skin in
/// use; a watch-a-video-for-coins button; and the refresh on every event about its skin. A
/// panel that has no skin yet ignores the events.
class TrySkinPanel : public engine::Behaviour {
public:
    static constexpr int VIDEO_COINS = 500;

    /// The select button, shown for an active (usable) skin not in use.
    engine::Ref<engine::GameObject> m_buttonSelect;
    /// The try button, shown for a skin not active and not in use.
    engine::Ref<engine::GameObject> m_buttonTry;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnUpdate(int skin);
    void OnSelect(int previous, int skin);
    void OnclickSelect();
    void OnclickAds();

    /// The skin shown, -1 before the first.
    int skin() const { return m_skin; }

protected:
    /// The video of the coins button.
    virtual const char* AdsPlacement() const = 0;
    /// The skin counts as owned.
    virtual bool Active() const = 0;
    /// Hides every button the panel shows, then Select (active) or Try (not active) unless the
    /// skin is the one in use.
    virtual void ShowChoice(bool active, bool selected);
    /// Try: the video of `placement`, then the skin on trial.
    void TryWithVideo(const char* placement);

    int m_skin = -1;
};

}  // namespace game
