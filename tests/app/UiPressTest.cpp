// Presses by path (--press, replayed files) stand for a player's taps: what a player could not
// tap (switched off, a control not interactable, hidden by its group) is refused and never clicked.
#include <functional>
#include <vector>

#include "app/UiPress.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

using engine::GameObject;
using engine::LogType;
using engine::PressResult;

namespace {

class UiPressTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        panel = &Element("panel", nullptr, {0, 0}, {400, 300});
        group = panel->gameObject().AddComponent<engine::CanvasGroup>();
        engine::Image& image = Box("button-ok", &panel->transform(), {0, -100}, {160, 60});
        ok = image.gameObject().AddComponent<engine::Button>();
        ok->onClick().AddListener([this] { ++clicks; });
        GameObject::Create("text", &image.transform()).AddComponent<engine::Text>()->SetText("OK");
        // Something a press reaches that is no control: it takes the click itself.
        Box("card", &panel->transform(), {0, 50}, {160, 60}).gameObject().AddComponent<PointerRecorder>();
    }

    void ShowAll() {
        panel->gameObject().SetActive(true);
        ok->SetInteractable(true);
        group->SetAlpha(1.0f);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }

    int Cards() {
        int n = 0;
        for (const std::string& entry : TakeJournal()) n += entry == "card.click";
        return n;
    }

public:  // the cases below switch the parts from lambdas
    engine::RectTransform* panel = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Button* ok = nullptr;
    int clicks = 0;
};

TEST_F(UiPressTest, AnElementAPlayerCanTapIsClicked) {
    EXPECT_EQ(app::UiPress::Press("canvas/panel/button-ok"), PressResult::Clicked);
    EXPECT_EQ(app::UiPress::Press("canvas/panel/button-ok/text"), PressResult::Clicked) << "the label passes it up";
    EXPECT_EQ(app::UiPress::Press("canvas/panel/card"), PressResult::Clicked);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Cards(), 1);
}

TEST_F(UiPressTest, WhatAPlayerCannotTapIsRefusedWithItsCause) {
    struct Case {
        const char* what;
        std::function<void(UiPressTest&)> hide;
        PressResult result;
        const char* cause;
        std::vector<const char*> refused;
        int cards;  // clicks the card takes, as a tap on it would give them
    };
    const std::vector<const char*> all{"canvas/panel/button-ok", "canvas/panel/button-ok/text", "canvas/panel/card"};
    const Case cases[] = {
        {"panel switched off", [](UiPressTest& t) { t.panel->gameObject().SetActive(false); }, PressResult::Inactive,
         "'panel' is not active", all, 0},
        {"button not interactable",
         [](UiPressTest& t) { t.ok->SetInteractable(false); },
         PressResult::NotInteractable,
         "'button-ok' is not interactable",
         {"canvas/panel/button-ok", "canvas/panel/button-ok/text"},
         0},
        // The group switches off the controls under it; the card is no control and takes its
        // click, as it takes a tap.
        {"group not interactable",
         [](UiPressTest& t) { t.group->SetInteractable(false); },
         PressResult::NotInteractable,
         "canvas group of 'panel' makes 'button-ok' not interactable",
         {"canvas/panel/button-ok", "canvas/panel/button-ok/text"},
         1},
        {"group hidden, letting taps through",
         [](UiPressTest& t) {
             t.group->SetAlpha(0.0f);
             t.group->SetBlocksRaycasts(false);
         },
         PressResult::Blocked, "hidden: the canvas group of 'panel' lets taps through", all, 0},
    };
    for (const Case& c : cases) {
        ShowAll();
        c.hide(*this);
        engine::LogCapture log;
        for (const char* path : c.refused) {
            EXPECT_EQ(app::UiPress::Press(path), c.result) << c.what << ": " << path;
            EXPECT_TRUE(log.Contains(LogType::Warning, std::string("Press ") + path + ": " +
                                                           engine::EventSystem::ResultName(c.result) + " (refused"))
                << c.what << ": " << path;
        }
        EXPECT_TRUE(log.Contains(LogType::Warning, c.cause)) << c.what;
        EXPECT_EQ(clicks, 0) << c.what;
        if (c.cards > 0) {
            EXPECT_EQ(app::UiPress::Press("canvas/panel/card"), PressResult::Clicked) << c.what;
        }
        EXPECT_EQ(Cards(), c.cards) << c.what;
        clicks = 0;
    }
}

}  // namespace
