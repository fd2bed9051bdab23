/*
 * Tests presses that name an element by path or object instead of a screen point, and the click
 * events they lead to. The fixture puts a labelled button on a panel; its click holds a persistent
 * call naming a target object and an operation, which PopupController on that object answers and
 * counts. A press returns Clicked or a result that says why it was refused, and one test holds it
 * against a real tap on the same spot.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Engine.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Answers the operations data-set calls name.
class PopupController final : public Behaviour {
    ENGINE_COMPONENT(PopupController)
    int plays = 0;
    int lastLevel = -1;
    // Binds names to methods; a persistent call holds just the text, so a name not given here
    // finds nothing to run in this component.
    void Awake() override {
        Messages("PlayOnclick", &PopupController::PlayOnclick);
        Messages("SelectLevel", &PopupController::SelectLevel);
    }
    void PlayOnclick() { ++plays; }
    void SelectLevel(int level) { lastLevel = level; }
};

}  // namespace

class PressTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        panel = &Element("panel", nullptr, {0, 0}, {400, 300});
        controller = panel->gameObject().AddComponent<PopupController>();
        Image& image = Box("button-ok", &panel->transform(), {0, -100}, {160, 60});
        ok = image.gameObject().AddComponent<Button>();
        PersistentCall call;
        // The call points at the panel object and a name, not at the controller; what
        // PopupController registered in Awake on that object supplies the match.
        call.m_target = &panel->gameObject();
        call.m_method = "PlayOnclick";
        ok->onClick().persistentCalls().push_back(call);
        auto* label = GameObject::Create("text", &image.transform()).AddComponent<Text>();
        label->SetText("OK");
    }
    RectTransform* panel = nullptr;
    PopupController* controller = nullptr;
    Button* ok = nullptr;
};

TEST_F(PressTest, APathPressRunsTheDataSetCallThroughTheMessageRegistry) {
    EXPECT_EQ(EventSystem::Press("canvas/panel/button-ok"), PressResult::Clicked);
    EXPECT_EQ(controller->plays, 1);
    EXPECT_EQ(EventSystem::Press("canvas/panel/button-ok/text"), PressResult::Clicked) << "the label passes it up";
    EXPECT_EQ(controller->plays, 2);
}

TEST_F(PressTest, APressIsRefusedWhenTheElementCannotBeReached) {
    LogCapture log;
    EXPECT_EQ(EventSystem::Press("canvas/panel/nothing"), PressResult::NotFound);
    // Fully transparent, but created last and covering x 0 to 800 and y 0 to 600, so it lies over
    // the button, whose centre is at (400, 200), and still blocks the press.
    Box("blocker", nullptr, {0, 0}, {800, 600}, Color::clear());
    EXPECT_EQ(EventSystem::Press("canvas/panel/button-ok"), PressResult::Blocked);
    EXPECT_TRUE(log.Contains(LogType::Warning, "covered by 'blocker'"));
    DestroyImmediate(GameObject::Find("canvas/blocker"));
    ok->SetInteractable(false);
    EXPECT_EQ(EventSystem::Press("canvas/panel/button-ok"), PressResult::NotInteractable);
    // The button is still not interactable here, yet the result is Inactive: an object that is
    // switched off is reported as such first.
    panel->gameObject().SetActive(false);
    EXPECT_EQ(EventSystem::PressObject(&ok->gameObject()), PressResult::Inactive);
    EXPECT_EQ(EventSystem::PressObject(&GameObject::Create("plain")), PressResult::NotUi);
    EXPECT_EQ(controller->plays, 0);
}

// A press by path stands for a tap at the element's centre: for each kind of target it does what
// a real tap there does. A control that is not interactable (itself or through a canvas group)
// takes nothing; a plain handler takes the click whatever the groups above say, as a tap gives
// it; a group that lets taps through hides what is under it from both.
TEST_F(PressTest, APressByPathDoesWhatARealTapAtTheCentreDoes) {
    // Filled afresh for each case; control stays null when the target is a plain handler, so only
    // the button cases may use it in change.
    struct Built {
        CanvasGroup* group = nullptr;
        Button* control = nullptr;
    };
    struct Case {
        const char* what;
        bool control;  // the target is a button, else a plain handler of every pointer event
        std::function<void(Built&)> change;
        PressResult pressed;
    };
    const Case cases[] = {
        {"control, interactable", true, [](Built&) {}, PressResult::Clicked},
        {"control, not interactable", true, [](Built& b) { b.control->SetInteractable(false); },
         PressResult::NotInteractable},
        {"control under a non-interactable group", true, [](Built& b) { b.group->SetInteractable(false); },
         PressResult::NotInteractable},
        {"plain handler under a non-interactable group", false, [](Built& b) { b.group->SetInteractable(false); },
         PressResult::Clicked},
        {"plain handler, free", false, [](Built&) {}, PressResult::Clicked},
        {"control under a group that lets taps through", true, [](Built& b) { b.group->SetBlocksRaycasts(false); },
         PressResult::Blocked},
        {"plain handler under a group that lets taps through", false,
         [](Built& b) { b.group->SetBlocksRaycasts(false); }, PressResult::Blocked},
    };
    // Takes the fixture's panel out of the scene. The members panel, ok and controller point at
    // destroyed objects from here on and must not be used.
    DestroyImmediate(&panel->gameObject());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int clicks = 0;
        RectTransform& layer = Element("layer", nullptr, {0, 0}, {400, 300});
        Built built;
        built.group = layer.gameObject().AddComponent<CanvasGroup>();
        GameObject& target = Box("target", &layer.transform(), {0, 0}, {160, 60}).gameObject();
        if (c.control) {
            built.control = target.AddComponent<Button>();
            // clicks belongs to this loop pass; destroying layer at the end of the pass takes the
            // button and its listener away before clicks goes.
            built.control->onClick().AddListener([&] { ++clicks; });
        } else {
            target.AddComponent<PointerRecorder>();
        }
        c.change(built);
        // What happened, counted alike for both kinds of target.
        auto taken = [&] {
            // Reading also resets: clicks goes back to 0 and the journal is emptied, so the tap is
            // not counted again for the press. Each target.click entry adds 1, since true converts
            // to 1.
            int n = std::exchange(clicks, 0);
            for (const std::string& entry : TakeJournal()) n += entry == "target.click";
            return n;
        };
        harness.Frames(1);
        Click({400, 300});
        const int byTap = taken();
        EXPECT_EQ(EventSystem::Press("canvas/layer/target"), c.pressed);
        // Must be read before taken() runs, which empties the journal.
        const std::vector<std::string> journal = PointerRecorder::Journal();
        const int byPress = taken();
        EXPECT_EQ(byPress, byTap) << "a press by path and a tap differ";
        // Holds the tap to the table as well, since tap and press could agree and both be wrong.
        EXPECT_EQ(byTap, c.pressed == PressResult::Clicked ? 1 : 0);
        if (c.pressed != PressResult::Clicked) {
            EXPECT_TRUE(journal.empty()) << "a refused press sends nothing";
        }
        DestroyImmediate(&layer.gameObject());
    }
}

// A control refused by path has been sent nothing: no down or up either, so no handler beside it
// on the same object hears of the press.
TEST_F(PressTest, ARefusedControlIsSentNoPointerEventAtAll) {
    // The recorder shares the button's object, so it would log a down or up that was sent there
    // even if the button itself ignored it.
    ok->gameObject().AddComponent<PointerRecorder>();
    ok->SetInteractable(false);
    LogCapture log;
    EXPECT_EQ(EventSystem::Press("canvas/panel/button-ok/text"), PressResult::NotInteractable);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_FALSE(ok->isPointerDown());
    EXPECT_TRUE(log.Contains(LogType::Warning, "'button-ok' is not interactable"));
    // With the button's own flag back on, the group alone refuses, and the warning names panel,
    // the object that carries it, along with the button.
    ok->SetInteractable(true);
    auto* group = panel->gameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_EQ(EventSystem::Press("canvas/panel/button-ok"), PressResult::NotInteractable);
    EXPECT_TRUE(log.Contains(LogType::Warning, "the canvas group of 'panel' makes 'button-ok' not interactable"));
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(controller->plays, 0);
}

TEST_F(PressTest, RunTimeListenersRunAfterTheDataSetCallsAndAreNotCopied) {
    std::vector<std::string> order;
    ok->onClick().AddListener([&] { order.push_back("listener"); });
    EXPECT_EQ(EventSystem::Press("canvas/panel/button-ok"), PressResult::Clicked);
    EXPECT_EQ(order.size(), 1u);
    EXPECT_EQ(controller->plays, 1) << "the data-set call ran first";
    // The copy keeps the persistent call, which is data, while the listener, a lambda bound to
    // this test's order, stays with the original.
    GameObject* copy = Instantiate(ok->gameObject(), &panel->transform(), false);
    copy->name = "button-copy";
    auto* copied = copy->GetComponent<Button>();
    EXPECT_EQ(copied->onClick().persistentCalls().size(), 1u);
    EXPECT_EQ(copied->onClick().listenerCount(), 0u);
    ok->onClick().RemoveAllListeners();
    EXPECT_EQ(ok->onClick().persistentCalls().size(), 1u) << "only run-time listeners are removed";
}

TEST_F(PressTest, ADynamicArgumentPassesTheEventValue) {
    UiEvent<int> changed;
    PersistentCall call;
    call.m_target = &panel->gameObject();
    call.m_method = "SelectLevel";
    call.m_argument = PersistentArgument::Dynamic;
    changed.persistentCalls().push_back(call);
    changed.Invoke(7);
    EXPECT_EQ(controller->lastLevel, 7);
    // A fixed argument replaces the event's value: Invoke(9) passes 3. The edit takes effect
    // because persistentCalls() gives access to the event's own list.
    changed.persistentCalls()[0].m_argument = PersistentArgument::Int;
    changed.persistentCalls()[0].m_intArgument = 3;
    changed.Invoke(9);
    EXPECT_EQ(controller->lastLevel, 3);
    LogCapture log;
    changed.persistentCalls()[0].m_method = "NoSuchOperation";
    changed.Invoke(1);
    EXPECT_GT(log.Count(LogType::Error) + log.Count(LogType::Warning), 0) << "an unknown name is logged, not fatal";
}

TEST_F(PressTest, AShortcutKeyPressesAButtonOnlyWhenItCouldBeClicked) {
    ok->SetShortcutKey("Return");
    harness.Frames(1);
    Input::InjectKey(KeyCode::Return, true);
    harness.Frames(1);
    EXPECT_EQ(controller->plays, 1);
    // Without the release the next key-down would be a held key rather than a new press, and the
    // last check would hold with or without the popup.
    Input::InjectKey(KeyCode::Return, false);
    Box("popup", nullptr, {0, 0}, {800, 600});
    harness.Frames(1);
    Input::InjectKey(KeyCode::Return, true);
    harness.Frames(1);
    EXPECT_EQ(controller->plays, 1) << "covered by a popup: the key does nothing";
}
