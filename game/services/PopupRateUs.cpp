/*
 * Drives the rating popup from its button presses to one of two outcomes. Opening resets the pages
 * and the star colours; a star press recolours the row and starts a timed coroutine, which then
 * closes the popup or swaps the pages. The buttons' handlers are registered by name in Awake.
 */
#include "game/services/PopupRateUs.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/ui/Image.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainController.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {
constexpr engine::Color BLACK{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

void Close() { MainController::ClosePopup(PopupType::RateUs); }
}  // namespace

void PopupRateUs::Fields(engine::FieldVisitor& v) {
    v.Field("m_content1", m_content1);
    v.Field("m_content2", m_content2);
    v.Field("m_stars", m_stars);
}

void PopupRateUs::Awake() {
    Messages("Star1Onclick", &PopupRateUs::Star1Onclick);
    Messages("Star2Onclick", &PopupRateUs::Star2Onclick);
    Messages("Star3Onclick", &PopupRateUs::Star3Onclick);
    Messages("Star4Onclick", &PopupRateUs::Star4Onclick);
    Messages("Star5Onclick", &PopupRateUs::Star5Onclick);
    Messages("OkOnclick", &PopupRateUs::OkOnclick);
    Messages("CloseOnclick", &PopupRateUs::CloseOnclick);
}

void PopupRateUs::OnEnable() {
    if (engine::GameObject* stars = m_content1.Get()) stars->SetActive(true);
    if (engine::GameObject* thanks = m_content2.Get()) thanks->SetActive(false);
    ColourStars(0);
}

void PopupRateUs::ColourStars(int lit) {
    // Indices start at 0, so lit = 3 whitens stars 0 to 2 and blackens the others, and lit = 0
    // blackens them all.
    for (size_t i = 0; i < m_stars.size(); ++i)
        if (engine::Image* star = m_stars[i].Get()) star->SetColor(static_cast<int>(i) < lit ? WHITE : BLACK);
}

void PopupRateUs::StarOnclick(int stars) {
    SoundManager::PlayClick();
    // Ends the wait of an earlier press; without this, pressing 2 and then 5 would let the first
    // coroutine close the popup before the second could show the thank-you page.
    StopAllCoroutines();
    ColourStars(stars);
    StartCoroutine(IChoose(stars));
}

engine::Routine PopupRateUs::IChoose(int stars) {
    co_await engine::WaitSeconds(CHOICE_SECONDS);
    if (stars < THANKS_FROM_STARS) {
        Close();
        co_return;
    }
    if (engine::GameObject* page = m_content1.Get()) page->SetActive(false);
    if (engine::GameObject* thanks = m_content2.Get()) thanks->SetActive(true);
}

void PopupRateUs::OkOnclick() {
    SoundManager::PlayClick();
    Close();
}

void PopupRateUs::CloseOnclick() {
    SoundManager::PlayClick();
    Close();
}

}  // namespace game
