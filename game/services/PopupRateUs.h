#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

/// The home screen's five-star rating popup. Each time it opens it shows the star page with
/// every star black. A star press lights the stars up to it; half a second (game time) later
/// one to three stars close the popup and four or five show the thank-you page. A later press
/// within that half second replaces the earlier choice.
class PopupRateUs : public engine::Behaviour {
    ENGINE_COMPONENT(PopupRateUs)

public:
    static constexpr float CHOICE_SECONDS = 0.5f;
    /// The fewest stars that lead to the thank-you page.
    static constexpr int THANKS_FROM_STARS = 4;

    /// The star page.
    engine::Ref<engine::GameObject> m_content1;
    /// The thank-you page (with its OK button), shown after a choice of enough stars.
    engine::Ref<engine::GameObject> m_content2;
    /// The five stars, first to fifth.
    std::vector<engine::Ref<engine::Image>> m_stars;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;

    void Star1Onclick() { StarOnclick(1); }
    void Star2Onclick() { StarOnclick(2); }
    void Star3Onclick() { StarOnclick(3); }
    void Star4Onclick() { StarOnclick(4); }
    void Star5Onclick() { StarOnclick(5); }
    /// The thank-you page's OK: closes the popup (a phone would open the store's page first).
    void OkOnclick();
    void CloseOnclick();

private:
    void StarOnclick(int stars);
    void ColourStars(int lit);
    engine::Routine IChoose(int stars);
};

}  // namespace game
