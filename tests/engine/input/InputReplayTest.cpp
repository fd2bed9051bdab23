/*
 * Records input frame by frame, writes it as a JSON script, reads it back and replays it, checking
 * that the game sees the same input at the same frames. InputRecorder yields an InputScript, the
 * script goes through text or a file, and InputReplay feeds it to Input while the harness runs
 * frames. Frames are counted from 0, and input is injected before the frame it belongs to. Other
 * tests feed the reader hand-written, malformed and damaged scripts, and the last one replays a
 * physics scene twice and compares the results exactly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplay.h"
#include "engine/input/InputScript.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/File.h"
#include "engine/testing/Harness.h"
#include "support/TempDir.h"
#include "support/TextDamage.h"

using namespace engine;

namespace {

// Everything a frame's input reads, written out so two frames compare as text.
std::string InputState() {
    std::ostringstream out;
    // Starts at 1, leaving out the key code 0. Keys at rest are skipped, so the text holds only
    // those with something to report.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
        auto key = static_cast<KeyCode>(k);
        if (Input::GetKey(key) || Input::GetKeyDown(key) || Input::GetKeyUp(key)) {
            // Three digits for held, pressed in this frame and released in this frame: a key held
            // since an earlier frame reads 100.
            out << KeyName(key) << ':' << Input::GetKey(key) << Input::GetKeyDown(key) << Input::GetKeyUp(key) << ' ';
        }
    }
    // Floats go out with the stream's default of six significant digits, so smaller differences do
    // not show in a comparison.
    out << "mouse " << Input::mousePosition().x << ',' << Input::mousePosition().y << " d " << Input::mouseDelta().x
        << ',' << Input::mouseDelta().y << " wheel " << Input::mouseScrollDelta().x << ','
        << Input::mouseScrollDelta().y << " present " << Input::mousePresent() << " buttons";
    for (int b = 0; b < 3; ++b) {
        out << ' ' << Input::GetMouseButton(b) << Input::GetMouseButtonDown(b) << Input::GetMouseButtonUp(b);
    }
    for (const Touch& t : Input::touches()) {
        out << " touch " << t.fingerId << ' ' << static_cast<int>(t.phase) << ' ' << t.position.x << ',' << t.position.y
            << ' ' << t.deltaPosition.x << ',' << t.deltaPosition.y << ' ' << t.fromMouse;
    }
    return out.str();
}

// A play of 40 frames touching every kind of input, injected before the frame it belongs to.
void InjectPlay(int frame) {
    // Frames not listed inject nothing; what is held just carries on through them.
    switch (frame) {
        case 1:
            Input::InjectKey(KeyCode::RightArrow, true);
            Input::InjectMouseMove({100.25f, 200.5f});
            break;
        case 3:
            Input::InjectKey(KeyCode::Space, true);  // a tap inside one frame
            Input::InjectKey(KeyCode::Space, false);
            Input::InjectScroll({0, 2});
            break;
        case 5:
            Input::InjectMouseButton(Input::LEFT_BUTTON, true, {110, 210});
            // The touch runs from frame 5 to 9 beside the held mouse button, so both kinds of
            // pointer are live together.
            Input::InjectTouch(4, TouchPhase::Began, {300, 40});
            break;
        case 6:
            Input::InjectMouseMove({130.1f, 215});
            Input::InjectTouch(4, TouchPhase::Moved, {320, 44});
            break;
        case 9:
            Input::InjectMouseButton(Input::LEFT_BUTTON, false);
            Input::InjectTouch(4, TouchPhase::Ended, {321, 44});
            // Follows a release in the same frame, and unlike it carries a position: the order
            // within the frame has to survive the recording.
            Input::InjectMouseButton(Input::RIGHT_BUTTON, true, {1, 2});
            break;
        case 12:
            Input::InjectKey(KeyCode::A, true);
            // Comes after a press in the same frame, with the right arrow held since frame 1.
            Input::InjectReleaseAll();
            break;
        case 20:
            // No press came after the InjectReleaseAll of frame 12, so this releases a key a
            // second time; the replay has to match that as well.
            Input::InjectKey(KeyCode::RightArrow, false);
            break;
        default:
            break;
    }
}

class InputReplayTest : public ::testing::Test {
protected:
    void SetUp() override { InputModule::Install(); }
    // Recorder and replay are static and would carry over into the next test. This runs even when
    // an ASSERT has left the test body early, and before the harness member is destroyed.
    void TearDown() override {
        InputRecorder::Stop();
        InputReplay::Stop();
    }

    // Entry f of the result is the input as read after frame f, with inject(f) called just before
    // that frame.
    std::vector<std::string> Run(int frames, const std::function<void(int)>& inject) {
        std::vector<std::string> states;
        for (int f = 0; f < frames; ++f) {
            inject(f);
            harness.Frames(1);
            states.push_back(InputState());
        }
        return states;
    }

    Harness harness;
};

TEST_F(InputReplayTest, AReplayedPlaySeesTheRecordedInputOnEveryFrameAndIgnoresRealInput) {
    InputRecorder::Start();
    std::vector<std::string> recorded = Run(40, InjectPlay);
    InputScript script = InputRecorder::Stop();
    // The length counts the frames run, not the events: the last injection came at frame 20.
    EXPECT_EQ(script.length, 40);
    EXPECT_FALSE(InputRecorder::IsRecording());

    // Through the file's text, as --record and --replay go.
    InputScript read;
    std::string error;
    ASSERT_TRUE(InputScript::Parse(script.ToText(), "play.json", read, error)) << error << "\n" << script.ToText();
    ASSERT_EQ(read.events().size(), script.events().size());
    EXPECT_EQ(read.endFrame(), 40);

    // Both runs must begin with the same input state, or the first frames would differ for reasons
    // outside the script.
    Input::Reset();
    InputReplay::Start(read);
    // Real input pressed meanwhile must not leak into the replayed frames.
    std::vector<std::string> replayed = Run(40, [](int f) {
        // Q goes down on even frames and up on odd ones. InputState looks at every key and at the
        // mouse, so a leak of either would break the comparison.
        Input::InjectKey(KeyCode::Q, f % 2 == 0);
        Input::InjectMouseMove({static_cast<float>(f), 5});
    });
    EXPECT_TRUE(InputReplay::finished());
    EXPECT_EQ(replayed, recorded);
    // Guards against an empty success: two runs without any input would be equal too. Frame 3 has
    // the tap on Space.
    EXPECT_NE(recorded[2], recorded[3]) << "the play changes the input state";
    EXPECT_NE(recorded[5], recorded[13]);

    InputReplay::Stop();
    Input::InjectKey(KeyCode::Q, true);
    harness.Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q)) << "real input counts again once the replay ends";
}

TEST_F(InputReplayTest, AWrittenPlaythroughPlaysItsKeysClicksAndUiPressesOnTheirFrames) {
    // The release of frame 4 stands first and one key name is in lower case: neither the order of
    // frames in the file nor the case of a name matters.
    const char* text = R"({
      "comment": "walk right, jump, stop",
      "length": 10,
      "events": [
        [4, "release", "RightArrow"],
        [0, "hold", "rightarrow"],
        [2, "press", "Space"],
        [3, "click", 640, 360.5],
        [3, "ui", "canvas/panel-pause/button-close"],
        [5, "touch", 2, "began", 10, 20]
      ]})";
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::Parse(text, "walk.json", script, error)) << error;
    EXPECT_EQ(script.endFrame(), 10);
    EXPECT_FALSE(script.seed);

    InputReplay::Start(script);
    std::vector<std::vector<std::string>> ui;
    std::vector<std::string> states;
    for (int f = 0; f < 6; ++f) {
        // Has to be asked before the frame runs, as it gives the presses of the coming frame; this
        // way ui[f] belongs to frame f.
        ui.push_back(InputReplay::UiPressesBeforeNextFrame());
        harness.Frames(1);
        states.push_back(InputState());
        if (f == 2) {
            EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space) && Input::GetKey(KeyCode::RightArrow));
        }
        if (f == 3) {
            // The file holds no release for Space: "press" at frame 2 brings its own release at
            // frame 3. The click does the same from frame 3 to 4.
            EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
            EXPECT_TRUE(Input::GetMouseButtonDown(Input::LEFT_BUTTON));
            EXPECT_EQ(Input::mousePosition().y, 360.5f);
        }
        if (f == 4) {
            EXPECT_TRUE(Input::GetMouseButtonUp(Input::LEFT_BUTTON));
            EXPECT_TRUE(Input::GetKeyUp(KeyCode::RightArrow));
        }
        if (f == 5) {
            ASSERT_EQ(Input::touchCount(), 1);
            EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
        }
    }
    EXPECT_FALSE(Input::GetKey(KeyCode::RightArrow));
    EXPECT_EQ(ui[3], std::vector<std::string>{"canvas/panel-pause/button-close"});
    for (int f : {0, 1, 2, 4, 5}) EXPECT_TRUE(ui[f].empty()) << f;
    // Six of the ten frames have run. The last event is behind, but the replay goes on to the
    // script's length.
    EXPECT_FALSE(InputReplay::finished());
    harness.Frames(4);
    EXPECT_TRUE(InputReplay::finished());
}

TEST_F(InputReplayTest, RecordedUiPressesAndTheSeedComeBackFromTheFile) {
    InputRecorder::Start();
    harness.Frames(2);
    // Two frames have run, numbers 0 and 1, so this press and the key below belong to frame 2.
    InputRecorder::RecordUiPress("canvas/button-play");
    Input::InjectKey(KeyCode::Return, true);
    harness.Frames(1);
    InputScript script = InputRecorder::Stop();
    // Above 2147483647, so the seed must pass through the text without being squeezed into a
    // signed 32-bit integer.
    script.seed = 4000000000u;

    const test_support::TempDir dir;
    const std::string path = dir.File("replay.json");
    ASSERT_TRUE(script.SaveFile(path));
    InputScript read;
    std::string error;
    ASSERT_TRUE(InputScript::LoadFile(path, read, error)) << error;
    File::Remove(path);
    EXPECT_EQ(read.seed, script.seed);
    EXPECT_EQ(read.length, 3);
    ASSERT_EQ(read.uiPresses().size(), 1u);
    EXPECT_EQ(read.uiPresses()[0].frame, 2);
    EXPECT_EQ(read.uiPresses()[0].path, "canvas/button-play");
    ASSERT_EQ(read.events().size(), 1u);
    EXPECT_EQ(read.events()[0].frame, 2);
    EXPECT_TRUE(read.events()[0].event.SameAs(script.events()[0].event));
}

TEST_F(InputReplayTest, MalformedFilesAreRefusedWithTheEntryAndWhy) {
    struct Case {
        std::string text;
        std::string says;
    };
    // Each message is searched for a fragment, so the wording around it is free. Entries count
    // from 0: the stray 7 stands second and is named events[1]. Whole numbers can be refused as
    // well, as the frame 1e12 shows, and so can a position of 2e7. The text of spaces is one byte
    // over the limit.
    const std::vector<Case> cases = {
        {"not json", "walk.json: not valid JSON"},
        {"[1, 2]", "walk.json: an input file is a JSON object"},
        {R"({"events": {}})", "walk.json: events: wants a list"},
        {R"({"version": 2})", "version: only version 1"},
        {R"({"seed": -1})", "seed: wants a whole number"},
        {R"({"length": 1.5})", "length: wants a whole number"},
        {R"({"evnets": []})", "unknown key 'evnets'"},
        {R"({"events": [[0, "hold", "Space"], 7]})", "events[1]: wants [frame"},
        {R"({"events": [[-1, "hold", "Space"]]})", "events[0]: the frame wants a whole number"},
        {R"({"events": [[1e12, "hold", "Space"]]})", "events[0]: the frame wants a whole number"},
        {R"({"events": [[0, "jump"]]})", "events[0]: unknown verb 'jump'"},
        {R"({"events": [[0, "hold", "Spacebar"]]})", "events[0]: unknown key"},
        {R"({"events": [[0, "hold"]]})", "events[0]: 'hold' wants 3 items"},
        {R"({"events": [[0, "move", 1, "2"]]})", "events[0]: a position wants two numbers"},
        {R"({"events": [[0, "move", 1, 2e7]]})", "events[0]: a position wants two numbers"},
        {R"({"events": [[0, "button-down", "thumb", 1, 2]]})", "events[0]: the button wants"},
        {R"({"events": [[0, "touch", 0, "began", 1, 2]]})", "events[0]: the finger wants"},
        {R"({"events": [[0, "touch", 3, "stationary", 1, 2]]})", "events[0]: the phase wants"},
        {R"({"events": [[0, "ui", ""]]})", "events[0]: the UI path wants"},
        {std::string(InputScript::MAX_FILE_BYTES + 1, ' '), "walk.json: larger than 64 MiB"},
        {R"({"events": [], "events": [[0, "hold", "Space"]]})",
         "walk.json: not valid JSON: line 1, column 16: the key \"events\" is given twice"},
        {"{\"comment\": " + std::string(200, '[') + std::string(200, ']') + "}", "nested deeper than 128 levels"},
    };
    for (const Case& c : cases) {
        InputScript script;
        // A mark to be found again below: the reader must not have touched the script when it
        // refuses.
        script.length = 77;
        std::string error;
        // Cut to 80 characters, since one of the texts is larger than 64 MiB.
        EXPECT_FALSE(InputScript::Parse(c.text, "walk.json", script, error)) << c.text.substr(0, 80);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(script.length, 77) << "a refused file leaves the script as it was";
    }
    InputScript script;
    std::string error;
    // Only loading can fail this way; Parse is handed its text and uses the name in its messages.
    EXPECT_FALSE(InputScript::LoadFile(testing::TempDir() + "no-such-play.json", script, error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

// Events of a frame keep the file's order, whatever order the frames come in; the release of a
// press comes on the next frame before that frame's own events.
TEST_F(InputReplayTest, EventsAreReadInFrameOrderKeepingTheFileOrderWithinAFrame) {
    const std::string text = R"({"events": [[1, "hold", "A"], [0, "press", "Space"], [0, "press", "B"],
                                             [1, "release", "C"]]})";
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::Parse(text, "play.json", script, error)) << error;
    std::vector<std::string> read;
    for (const InputScript::TimedEvent& e : script.events())
        read.push_back(std::to_string(e.frame) + " " + std::string(KeyName(e.event.key)) +
                       (e.event.down ? " down" : " up"));
    // The presses of frame 0 put two releases into frame 1, ahead of A and C, although A is the
    // first entry of the file.
    EXPECT_EQ(read,
              (std::vector<std::string>{"0 Space down", "0 B down", "1 Space up", "1 B up", "1 A down", "1 C up"}));
}

// Damaged files (bytes changed, cut short) are refused or read, never more.
TEST_F(InputReplayTest, DamagedFilesNeverBreakTheReader) {
    InputScript script;
    script.seed = 9;
    script.length = 50;
    for (int f = 0; f < 20; ++f) {
        InputEvent e;
        // Twenty events over six kinds: every kind occurs at least three times.
        e.kind = static_cast<InputEvent::Kind>(f % 6);
        e.key = KeyCode::Space;
        e.button = f % 3;
        e.down = f % 2 == 0;
        e.position = {f * 1.5f, 720.0f - f};
        // Runs from 1 to 3, as the reader refuses finger 0.
        e.fingerId = 1 + f % 3;
        e.phase = f % 4 == 0 ? TouchPhase::Began : TouchPhase::Moved;
        script.Add(f, e);
    }
    // Quotes inside the path have to be escaped in the text and come back unchanged.
    script.AddUiPress(3, "canvas/\"quoted\"/button");
    const std::string text = script.ToText();
    InputScript clean;
    std::string error;
    // The undamaged text must be readable first, or the refusals below would prove nothing.
    ASSERT_TRUE(InputScript::Parse(text, "play.json", clean, error)) << error;
    EXPECT_EQ(clean.uiPresses().at(0).path, "canvas/\"quoted\"/button");

    test_support::TextDamage damage(2463534242u);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        // The counts 4 and 5 share no factor, so the two arguments go through all 20 pairings
        // every 20 rounds.
        std::string damaged = damage.Copy(text, 1 + round % 4, round % 5 == 0);
        InputScript out;
        // The string is shared by all rounds; an old message left in it could pass for a new one.
        error.clear();
        if (!InputScript::Parse(damaged, "play.json", out, error)) {
            ++refused;
            // Searching backwards from position 0 can match only at the start, so this asks
            // whether the message begins with the file name.
            EXPECT_EQ(error.rfind("play.json: ", 0), 0u) << error;
        }
    }
    // Some damage still leaves a readable file, such as one digit changed to another, so only a
    // part of the 3000 rounds has to be refused.
    EXPECT_GT(refused, 1000);
}

// Moves its body from the keys: right arrow pushes, space jumps once per press.
class KeyDriven final : public Behaviour {
    ENGINE_COMPONENT(KeyDriven)
public:
    void Update() override {
        auto* body = gameObject().GetComponent<Rigidbody2D>();
        // Starts from the present velocity so that y, which gravity builds up, is kept; only x is
        // set anew in each update.
        Vector2 v = body->velocity();
        // Right wins when both arrows are held, and without either the body's sideways speed is
        // set to 0.
        v.x = Input::GetKey(KeyCode::RightArrow) ? 4.0f : Input::GetKey(KeyCode::LeftArrow) ? -4.0f : 0.0f;
        // True only in the frame of the press, so holding the key does not renew the jump.
        if (Input::GetKeyDown(KeyCode::Space)) v.y = 7.0f;
        body->SetVelocity(v);
    }
};

// A small physics scene (ground, a crate, a key-driven box) run for a number of frames; returns
// where its moving bodies end up, bit for bit.
std::vector<float> RunPhysicsScene(const InputScript& script) {
    // Each call builds its own harness and scene, so the second run inherits no bodies from the
    // first. It has to come before the modules and objects that follow.
    Harness harness;
    InputModule::Install();
    Physics2D::Install();
    Physics2D::gravity = {0.0f, -20.0f};
    GameObject& ground = GameObject::Create("ground");
    // The ground is 1 high and centred at -1, so its top is at -0.5, level with the bottom of the
    // unit boxes centred at 0: they start resting on it.
    ground.transform().SetPosition(Vector2{0, -1});
    ground.AddComponent<BoxCollider2D>()->SetSize({60, 1});
    auto dynamicBox = [](const char* name, Vector2 at) -> GameObject& {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        go.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
        go.AddComponent<BoxCollider2D>()->SetSize({1, 1});
        return go;
    };
    GameObject& player = dynamicBox("player", {0, 0});
    player.AddComponent<KeyDriven>();
    // The facing sides are 2 apart, so at 4 units a second the held arrow closes the gap in about
    // half a second.
    GameObject& crate = dynamicBox("crate", {3, 0});
    InputReplay::Start(script);
    harness.Frames(script.endFrame());
    InputReplay::Stop();
    std::vector<float> out;
    // Gives three numbers a body: entries 0 to 2 are the player's x, y and sideways speed, entries
    // 3 to 5 the crate's.
    for (GameObject* go : {&player, &crate}) {
        out.push_back(go->transform().position().x);
        out.push_back(go->transform().position().y);
        out.push_back(go->GetComponent<Rigidbody2D>()->velocity().x);
    }
    return out;
}

TEST(InputReplayDeterminism, APhysicsSceneReplayedTwiceEndsInTheSamePlaceBitForBit) {
    InputScript push;
    std::string error;
    ASSERT_TRUE(InputScript::Parse(R"({"length": 180, "events": [
        [10, "hold", "RightArrow"], [30, "press", "Space"], [75, "press", "Space"],
        [100, "release", "RightArrow"], [101, "hold", "LeftArrow"], [130, "release", "LeftArrow"]]})",
                                   "push.json", push, error))
        << error;
    std::vector<float> first = RunPhysicsScene(push);
    std::vector<float> second = RunPhysicsScene(push);
    // Compares the floats with ==, without a tolerance: a difference in the last digit counts as a
    // failure.
    EXPECT_EQ(first, second);

    InputScript idle;
    // Runs as many frames as the other script but without an event, which gives a result to hold
    // the played runs against.
    idle.length = 180;
    std::vector<float> still = RunPhysicsScene(idle);
    EXPECT_NE(first, still) << "the input moved the bodies";
    // Entry 3 is the crate's x. No key acts on the crate directly, so it can differ only through
    // the player's body.
    EXPECT_NE(first[3], still[3]) << "the player's play moved the crate too";
}

}  // namespace
