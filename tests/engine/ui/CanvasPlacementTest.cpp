// What the UI frame keeps from one frame to the next (where each root canvas stands, which
// canvases are roots, each canvas's list of graphics) must be what it would find afresh.
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldValue.h"
#include "engine/core/FieldWriter.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiFrame.h"

using namespace engine;

namespace {

// One named step of a test. Steps are applied in order and not undone, so each one builds on the
// state left by those before it.
struct Change {
    const char* what;
    std::function<void()> apply;
};

// The tolerance is absolute and applies to each axis. Scales are compared with a tighter one,
// since they are small numbers that multiply everything on the canvas.
bool NearPoint(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}

// Looser than for points, because rectangles are much larger numbers on which float error grows.
bool NearRect(Rect a, Rect b, float tolerance = 1e-2f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
           std::fabs(a.width - b.width) <= tolerance && std::fabs(a.height - b.height) <= tolerance;
}

// Where a canvas and its "icon" stand.
struct Placed {
    Vector3 position;
    float rotation = 0.0f;
    Vector3 scale;
    Rect rect;
    // The child's rectangle on the screen. It depends on the position, scale and size of the
    // canvas together, so it shows errors that reach the children.
    Rect icon;
};

Placed PlacedOf(const Canvas& canvas) {
    const Transform& t = canvas.transform();
    // Position and rotation are read in world space, so a moved parent shows up in them, while the
    // scale is the canvas's own. The canvas must have a child called "icon" with a RectTransform,
    // as the lookup is not checked for null.
    return {t.position(), t.rotationZ(), t.localScale(), canvas.GetComponent<RectTransform>()->rect(),
            RectTransformUtility::ScreenRect(*t.Find("icon")->GetComponent<RectTransform>())};
}

// The kept canvas is looked at after the frame; the fresh one is made and placed only then, so
// that making it (its settings count as canvas changes) cannot make the kept one look again.
void ExpectPlacedAlike(const Placed& kept, Canvas& fresh, const char* what) {
    // Places the new canvas directly, without a frame, since a frame would also give the kept
    // canvas a chance to be placed again.
    fresh.PlaceRoot();
    const Placed made = PlacedOf(fresh);
    EXPECT_TRUE(NearPoint(kept.position, made.position)) << what;
    EXPECT_NEAR(kept.rotation, made.rotation, 1e-4f) << what;
    EXPECT_TRUE(NearPoint(kept.scale, made.scale, 1e-6f)) << what;
    EXPECT_TRUE(NearRect(kept.rect, made.rect)) << what;
    EXPECT_TRUE(NearRect(kept.icon, made.icon)) << what;
    // Callers run another frame after this, so the fresh canvas is gone before the next change is
    // applied.
    Destroy(&fresh.gameObject());
}

// A camera on a rig and a HUD canvas in front of it under a level object, as a level has them.
class CameraCanvasTest : public UiFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, because the objects below are added to the scene it
        // prepares.
        UiFixture::SetUp();
        rig = &GameObject::Create("rig");
        rig->transform().SetPosition({10, 5, 0});
        GameObject& view = GameObject::Create("camera", &rig->transform());
        // Local to the rig at (10, 5, 0), so the camera stands at (10, 5, -10) in the world and
        // follows when the rig moves.
        view.transform().SetLocalPosition({0, 0, -10});
        camera = view.AddComponent<Camera>();
        GameObject& otherView = GameObject::Create("other-camera");
        otherView.transform().SetPosition({-30, 12, -10});
        other = otherView.AddComponent<Camera>();
        // A different zoom as well as a different place, so switching to this camera has to change
        // the size of the canvas and not just its position.
        other->SetOrthographicSize(3);
        level = &GameObject::Create("level");
        // Away from the origin, so that confusing the local position of a canvas with its world
        // position gives a wrong result.
        level->transform().SetPosition({1, 2, 0});
        hud = Hud("hud");
        icon = &Element("icon", &hud->transform(), {100, 50}, {40, 40});
    }

    Canvas* Hud(const char* name) {
        GameObject& go = GameObject::Create(name, &level->transform());
        auto* c = go.AddComponent<Canvas>();
        c->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
        c->SetWorldCamera(camera);
        c->SetReferenceResolution({1280, 720});
        c->SetMatchWidthOrHeight(0.5f);
        return c;
    }

    // A canvas made now with the HUD's settings.
    Canvas* Fresh() {
        // Hud fills in the starting values, and the lines below replace those that a step may have
        // changed. A step that changes another setting of the HUD needs its copy here, or the two
        // canvases would differ for that reason alone.
        Canvas* c = Hud("fresh");
        c->SetWorldCamera(hud->worldCamera());
        c->SetPlaneDistance(hud->planeDistance());
        c->SetReferenceResolution(hud->referenceResolution());
        c->SetMatchWidthOrHeight(hud->matchWidthOrHeight());
        c->SetScreenMatchMode(hud->screenMatchMode());
        Element("icon", &c->transform(), {100, 50}, {40, 40});
        return c;
    }

    GameObject* rig = nullptr;
    GameObject* level = nullptr;
    Camera* camera = nullptr;
    Camera* other = nullptr;
    Canvas* hud = nullptr;
    RectTransform* icon = nullptr;
};

// Plain values taken from one UI element. The graphic is compared by address, so a list matches
// when it holds the same objects in the same order with equal alpha and raycast flags.
struct Listed {
    Graphic* graphic;
    float alpha;
    bool blocks;
    bool operator==(const Listed&) const = default;
};

// Copies the current frame's lists out, one inner list per canvas even when it is empty. The copy
// has to outlive the Clear and Build that the last test runs between its two calls.
std::vector<std::vector<Listed>> Lists() {
    std::vector<std::vector<Listed>> lists;
    for (const UiCanvasEntry& entry : UiFrame::Current().canvases()) {
        auto& list = lists.emplace_back();
        for (const UiElement& e : entry.elements) list.push_back({e.graphic.Get(), e.alpha, e.blocksRaycasts});
    }
    return lists;
}

}  // namespace

TEST_F(CameraCanvasTest, ACameraCanvasKeptFromFrameToFrameStandsAsOneFreshlyPlaced) {
    // Places the HUD and then runs a frame with nothing changed, so that there is a kept placement
    // before the first step.
    harness.Frames(2);
    const std::vector<Change> changes = {
        {"camera moved",
         [&] {
             camera->transform().SetPosition({13, 3, -10});
         }},
        {"camera moved along x alone",
         [&] {
             // This step and the next two change a single coordinate each, so a check for movement
             // that left out one axis would fail here.
             camera->transform().SetPosition({13.5f, 3, -10});
         }},
        {"camera moved along y alone",
         [&] {
             camera->transform().SetPosition({13.5f, 2.25f, -10});
         }},
        {"camera moved along z alone",
         [&] {
             camera->transform().SetPosition({13.5f, 2.25f, -12});
         }},
        {"camera set where it stands", [&] { camera->transform().SetPosition(camera->transform().position()); }},
        {"camera's rig moved",
         [&] {
             rig->transform().SetPosition({-7, 20, 0});
         }},
        {"zoomed in", [&] { camera->SetOrthographicSize(2.5f); }},
        {"zoomed out a little", [&] { camera->SetOrthographicSize(2.75f); }},
        {"camera turned", [&] { camera->transform().SetRotationZ(15); }},
        {"rig turned back", [&] { camera->transform().SetRotationZ(0); }},
        {"screen resized",
         [&] {
             // Writes the static fields directly. The canvas gets no call about it and has to find
             // the new size by itself in the next frame.
             Device::screenWidth = 1024;
             Device::screenHeight = 768;
         }},
        {"plane distance", [&] { hud->SetPlaneDistance(4); }},
        {"reference resolution",
         [&] {
             hud->SetReferenceResolution({800, 600});
         }},
        {"match mode", [&] { hud->SetScreenMatchMode(CanvasScreenMatchMode::Expand); }},
        {"canvas moved by someone",
         [&] {
             // The fresh canvas never gets this position, so the test passes when the frame puts
             // the HUD back in front of its camera. The steps that scale it or resize its
             // rectangle work the same way.
             hud->transform().SetPosition({99, 99, 0});
         }},
        {"canvas scaled by someone",
         [&] {
             hud->transform().SetLocalScale({2, 2, 1});
         }},
        {"canvas's parent moved",
         [&] {
             // The HUD is a child of the level, so this drags it along. It has to end up in front
             // of the camera again, with the parent's new offset allowed for.
             level->transform().SetPosition({-40, 3, 0});
         }},
        {"canvas rectangle resized by someone",
         [&] {
             hud->GetComponent<RectTransform>()->SetSizeDelta({10, 10});
         }},
        {"another camera", [&] { hud->SetWorldCamera(other); }},
        {"the other camera moved",
         [&] {
             // Follows the switch of cameras, so the canvas must now watch the new camera and not
             // the one it began with.
             other->transform().SetPosition({-31, 12.5f, -10});
         }},
        {"back to the first camera", [&] { hud->SetWorldCamera(camera); }},
    };
    for (const Change& change : changes) {
        change.apply();
        harness.Frames(1);
        // Read before Fresh is called: arguments can be evaluated in any order, and making a
        // canvas may cause the kept one to be looked at again.
        const Placed kept = PlacedOf(*hud);
        ExpectPlacedAlike(kept, *Fresh(), change.what);
        harness.Frames(1);
    }
}

TEST_F(CameraCanvasTest, AnOverlayKeptFromFrameToFrameStandsAsOneFreshlyPlaced) {
    GameObject& holder = GameObject::Create("holder");
    // Makes both the kept overlay and the ones it is compared with, so they share a parent,
    // starting settings and icon.
    auto makeOverlay = [&](const char* name) {
        Canvas* c = GameObject::Create(name, &holder.transform()).AddComponent<Canvas>();
        c->SetReferenceResolution({1280, 720});
        c->SetMatchWidthOrHeight(1);
        Element("icon", &c->transform(), {100, 50}, {40, 40});
        return c;
    };
    Canvas* overlay = makeOverlay("overlay");
    RectTransform* rect = overlay->GetComponent<RectTransform>();
    harness.Frames(2);
    const std::vector<Change> changes = {
        {"nothing", [] {}},
        {"screen resized",
         [&] {
             Device::screenWidth = 1024;
             // Set together with the width here. The next step changes the height alone, to 700,
             // so both dimensions have to be watched.
             Device::screenHeight = 768;
         }},
        {"screen resized in height alone", [&] { Device::screenHeight = 700; }},
        {"reference resolution",
         [&] {
             overlay->SetReferenceResolution({800, 600});
         }},
        {"match", [&] { overlay->SetMatchWidthOrHeight(0.25f); }},
        {"match mode", [&] { overlay->SetScreenMatchMode(CanvasScreenMatchMode::Shrink); }},
        {"moved by someone",
         [&] {
             overlay->transform().SetPosition({3, 4, 0});
         }},
        {"turned by someone", [&] { overlay->transform().SetRotationZ(20); }},
        {"its holder moved",
         [&] {
             holder.transform().SetPosition({-50, 8, 0});
         }},
        {"rectangle resized",
         [&] {
             rect->SetSizeDelta({10, 10});
         }},
        {"pivot set",
         [&] {
             // The pivot, like the size and anchor edits around it, is not copied to the fresh
             // canvas. Equality therefore means that placing the root overrides such edits.
             rect->SetPivot({0, 1});
         }},
        {"anchors written as data",
         [&] {
             // Changes the rectangle through field names, as loaded data would, instead of through
             // the setters used in the steps above.
             FieldWriter::Write(*rect, FieldMap{{"m_anchorMin", FieldValue(Vector2{0.2f, 0.2f})},
                                                {"m_sizeDelta", FieldValue(Vector2{5, 5})}});
         }},
        {"put in front of the camera",
         [&] {
             // Turns the overlay into a camera canvas. The step after it goes back but leaves the
             // camera set, so a leftover camera must not matter to an overlay.
             overlay->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
             overlay->SetWorldCamera(camera);
         }},
        {"back over the screen", [&] { overlay->SetRenderMode(CanvasRenderMode::ScreenSpaceOverlay); }},
    };
    for (const Change& change : changes) {
        change.apply();
        harness.Frames(1);
        const Placed kept = PlacedOf(*overlay);
        Canvas* fresh = makeOverlay("fresh");
        // Mode, camera and scaling are copied because they decide where the canvas belongs.
        // Position, rotation and rectangle are left out, since the frame is expected to work those
        // out.
        fresh->SetRenderMode(overlay->renderMode());
        fresh->SetWorldCamera(overlay->worldCamera());
        fresh->SetReferenceResolution(overlay->referenceResolution());
        fresh->SetMatchWidthOrHeight(overlay->matchWidthOrHeight());
        fresh->SetScreenMatchMode(overlay->screenMatchMode());
        ExpectPlacedAlike(kept, *fresh, change.what);
        harness.Frames(1);
    }
}

TEST_F(CameraCanvasTest, TheListedRootCanvasesFollowCanvasesNestedSwitchedAndGone) {
    Canvas* popup = GameObject::Create("popup").AddComponent<Canvas>();
    GameObject& holder = GameObject::Create("holder");
    // Starts as a root, as its parent has no canvas. It stops being one when the holder is given a
    // canvas in a later step.
    Canvas* inner = GameObject::Create("inner", &holder.transform()).AddComponent<Canvas>();
    const std::vector<Change> changes = {
        {"nothing", [] {}},
        {"popup nested under the HUD", [&] { popup->transform().SetParent(&hud->transform()); }},
        {"popup taken out again", [&] { popup->transform().SetParent(nullptr); }},
        {"HUD switched off", [&] { hud->SetEnabled(false); }},
        {"HUD switched on (now last)", [&] { hud->SetEnabled(true); }},
        {"a canvas given to the holder", [&] { holder.AddComponent<Canvas>(); }},
        {"the holder's canvas switched off", [&] { holder.GetComponent<Canvas>()->SetEnabled(false); }},
        {"the holder's canvas removed", [&] { Destroy(holder.GetComponent<Canvas>()); }},
        {"the popup's object switched off", [&] { popup->gameObject().SetActive(false); }},
        {"the popup's object switched on", [&] { popup->gameObject().SetActive(true); }},
        {"inner destroyed", [&] { Destroy(&inner->gameObject()); }},
        {"a new canvas", [&] { GameObject::Create("late").AddComponent<Canvas>(); }},
    };
    for (const Change& change : changes) {
        change.apply();
        harness.Frames(1);
        std::vector<const Canvas*> roots;
        for (Canvas* c : Canvas::all()) {
            // A canvas is a root when the search upwards from its own object ends at itself.
            // Asking this of every canvas after each step gives the expected list without using
            // what the frame kept.
            if (Canvas::RootAbove(c->gameObject()) == c) roots.push_back(c);
        }
        std::vector<const Canvas*> listed;
        for (const UiCanvasEntry& entry : UiFrame::Current().canvases()) listed.push_back(entry.canvas.Get());
        // The order counts too: a canvas that is switched off and on again moves to the end, and
        // the kept list must follow.
        EXPECT_EQ(listed, roots) << change.what;
    }
}

TEST_F(CameraCanvasTest, EveryCanvasListKeptIsTheListBuiltAfresh) {
    Image& box = Box("box", &hud->transform(), {0, 0}, {20, 20});
    GameObject& panel = GameObject::Create("panel", &canvas->transform());
    panel.AddComponent<RectTransform>();
    // Its alpha and raycast flag reach the image inside the panel, so changing the group must
    // renew that list although no graphic was touched.
    auto* group = panel.AddComponent<CanvasGroup>();
    Box("inside", &panel.transform(), {0, 0}, {20, 20});
    harness.Frames(2);
    const std::vector<Change> changes = {
        {"nothing", [] {}},
        {"a world object made",
         [] {
             // Has nothing to do with the UI, so the lists must still be right after unrelated
             // objects are made.
             GameObject::Create("bullet").transform().SetPosition({3, 3, 0});
         }},
        {"a box added to the HUD",
         [&] {
             // A later step finds this box by its path level/hud/new to switch off its image, so
             // the name and the order of the steps belong together.
             Box("new", &hud->transform(), {5, 5}, {10, 10});
         }},
        {"a box switched off", [&] { box.gameObject().SetActive(false); }},
        {"a box's image switched off",
         [&] { GameObject::Find("level/hud/new")->GetComponent<Image>()->SetEnabled(false); }},
        {"group faded", [&] { group->SetAlpha(0.25f); }},
        {"group lets hits through", [&] { group->SetBlocksRaycasts(false); }},
        {"group ignores nothing, fades again", [&] { group->SetAlpha(0.5f); }},
        {"box switched on", [&] { box.gameObject().SetActive(true); }},
        {"the camera moved",
         [&] {
             camera->transform().SetPosition({0, 0, -10});
         }},
    };
    for (const Change& change : changes) {
        change.apply();
        harness.Frames(1);
        const auto kept = Lists();
        // Throws away what was kept, so that Build has to collect everything again. The kept lists
        // were copied just before, because this empties their source.
        UiFrame::Current().Clear();
        UiFrame::Current().Build();
        // Alpha is compared exactly: both lists come from the same calculation on the same values,
        // so any difference means that a kept entry is out of date.
        EXPECT_EQ(kept, Lists()) << change.what;
    }
}
