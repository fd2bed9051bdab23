/*
 * Common ground for the UI tests: a small engine set-up, helpers that build elements, helpers that
 * feed in mouse input, and a component that logs pointer events. SetUp fixes the device values and
 * creates the canvas, a test then adds elements with Element or Box, and the input helpers and
 * Frame each run one engine frame so that the effect can be read straight after the call. Device
 * values and the journal are static and outlive a test, which is why SetUp sets them afresh and
 * TearDown resets the device.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/RenderModule.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

// Writes every pointer event it gets, as "<object>.<event>", into a shared journal.
class PointerRecorder final : public engine::Behaviour,
                              public engine::IPointerEnterHandler,
                              public engine::IPointerExitHandler,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerClickHandler,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
    ENGINE_COMPONENT(PointerRecorder)

    static std::vector<std::string>& Journal() {
        // One list for all recorders, so the order of events across different objects can be
        // checked, not just the order on one object.
        static std::vector<std::string> journal;
        return journal;
    }
    void OnPointerEnter(const engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const engine::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(const engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(const engine::PointerEventData&) override { Note("click"); }
    void OnBeginDrag(const engine::PointerEventData&) override { Note("begin-drag"); }
    void OnDrag(const engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(const engine::PointerEventData&) override { Note("end-drag"); }

private:
    // The prefix is the object's name, so a press on an object called "box" is logged as
    // "box.down".
    void Note(const char* what) { Journal().push_back(name() + "." + what); }
};

// A booted engine with the UI module, an 800 x 600 screen and an overlay canvas "canvas"
// (one UI unit per pixel, so world positions are screen pixels).
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The screen and safe area are set before the canvas exists, so its first layout already
        // sees 800 x 600.
        engine::Device::screenWidth = 800;
        engine::Device::screenHeight = 600;
        engine::Device::safeArea = {0, 0, 800, 600};
        engine::UiModule::Install();
        engine::GameObject& go = engine::GameObject::Create("canvas");
        canvas = go.AddComponent<engine::Canvas>();
        // Entries left by an earlier test in the same process would otherwise show up in this one.
        PointerRecorder::Journal().clear();
    }
    // Tests change the screen size and safe area freely; the reset keeps those values from
    // reaching the next test.
    void TearDown() override { engine::Device::Reset(); }

    // A UI element under `parent` with centre anchors: `at` is its anchored position.
    engine::RectTransform& Element(const char* name, engine::Transform* parent, engine::Vector2 at,
                                   engine::Vector2 size) {
        // A null parent means the fixture's canvas. Any other parent must be passed as its
        // Transform.
        engine::GameObject& go = engine::GameObject::Create(name, parent ? parent : &canvas->transform());
        auto* rect = go.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return *rect;
    }
    // An Element with an Image on it. The colour tints whatever sprite the image is given, and the
    // default white leaves that sprite's colours as they are.
    engine::Image& Box(const char* name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                       engine::Color color = engine::Color::white()) {
        engine::RectTransform& rect = Element(name, parent, at, size);
        auto* image = rect.gameObject().AddComponent<engine::Image>();
        image->SetColor(color);
        return *image;
    }
    // Hands over the events so far and leaves the journal empty, so each call returns what
    // happened since the last one.
    std::vector<std::string> TakeJournal() { return std::exchange(PointerRecorder::Journal(), {}); }
    void MouseTo(engine::Vector2 screen) {
        engine::Input::InjectMouseMove(screen);
        harness.Frames(1);
    }
    // Press and release are both queued before the one frame runs, so the whole click is handled
    // in that frame.
    void Click(engine::Vector2 screen) {
        engine::Input::InjectMouseButton(engine::Input::LEFT_BUTTON, true, screen);
        engine::Input::InjectMouseButton(engine::Input::LEFT_BUTTON, false, screen);
        harness.Frames(1);
    }
    // Steps the engine before returning, so two calls in a row look at two different frames.
    const engine::DrawList& Frame() {
        harness.Frames(1);
        return engine::RenderModule::Instance().lastFrame();
    }
    // Compares red, green and blue but not alpha; a test that cares about alpha has to check it
    // separately. A difference equal to the tolerance already fails.
    static bool Near(engine::Color a, engine::Color b, float tolerance = 0.01f) {
        return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
    }
    static bool Near(engine::Vector2 a, engine::Vector2 b, float tolerance = 1e-3f) {
        return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
    }

    // Built with the fixture object, before SetUp runs, so the engine is there when the UI module
    // is installed.
    engine::Harness harness;
    // Set in SetUp and not owned here; the canvas belongs to its game object.
    engine::Canvas* canvas = nullptr;
};
