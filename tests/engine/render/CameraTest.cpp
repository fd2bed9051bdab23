/*
 * Checks the camera's conversions between world, screen and viewport, the choice of main camera,
 * size validation, the visible rectangle and the order of the camera list. The conversion tests
 * set a view and a screen size, then compare results with values worked out from the orthographic
 * size, which is half the visible height. The listing test keeps its own vector in switch-on order
 * and sorts it by depth to get the expected list.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/CameraView.h"
#include "engine/render/Rect.h"

using namespace engine;

struct ViewCase {
    float size;
    Vector3 position;
    float rotation;
    int width, height;
};

class CameraConversionTest : public RenderFixture, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(CameraConversionTest, WorldToScreenAndBackRoundTrip) {
    const ViewCase& c = GetParam();
    // The screen size is static state that the conversions depend on, so it is set before any
    // point is converted.
    Device::screenWidth = c.width;
    Device::screenHeight = c.height;
    camera->SetOrthographicSize(c.size);
    camera->transform().SetPosition(c.position);
    camera->transform().SetRotationZ(c.rotation);
    const Vector3 points[] = {{0, 0, 0}, {3.5f, -2.25f, 0}, {-100, 40, 5}, {c.position.x, c.position.y, 0}};
    for (Vector3 world : points) {
        Vector3 screen = camera->WorldToScreenPoint(world);
        Vector3 back = camera->ScreenToWorldPoint(screen);
        // The tolerance grows with the coordinate, as float error does: 0.1 for x = -100, but
        // never below 0.001 near zero.
        EXPECT_NEAR(back.x, world.x, 1e-3f * std::max(1.0f, std::fabs(world.x)));
        EXPECT_NEAR(back.y, world.y, 1e-3f * std::max(1.0f, std::fabs(world.y)));
        EXPECT_NEAR(back.z, world.z, 1e-4f);
    }
    // The camera's own position is the middle of the screen; the top edge is `size` above it.
    Vector3 middle = camera->WorldToScreenPoint({c.position.x, c.position.y, 0});
    EXPECT_NEAR(middle.x, c.width / 2.0f, 1e-3f);
    EXPECT_NEAR(middle.y, c.height / 2.0f, 1e-3f);
    // In a turned view the middle of the top edge is no longer straight above the camera, so these
    // checks need rotation 0. With size 5 on 800x600 the top is 5 above the centre and the right
    // edge 5 * 800 / 600, about 6.67, beside it.
    if (c.rotation == 0.0f) {
        Vector3 top = camera->ScreenToWorldPoint({c.width / 2.0f, static_cast<float>(c.height), 0});
        EXPECT_NEAR(top.y - c.position.y, c.size, 1e-3f);
        Vector3 right = camera->ScreenToWorldPoint({static_cast<float>(c.width), c.height / 2.0f, 0});
        EXPECT_NEAR(right.x - c.position.x, c.size * c.width / c.height, 1e-3f);
    }
    Vector3 viewport = camera->WorldToViewportPoint({c.position.x, c.position.y, 0});
    EXPECT_NEAR(viewport.x, 0.5f, 1e-4f);
    EXPECT_NEAR(viewport.y, 0.5f, 1e-4f);
}

// Covers wide and tall screens; the last case is turned and so skips the edge checks.
INSTANTIATE_TEST_SUITE_P(Sizes, CameraConversionTest,
                         ::testing::Values(ViewCase{5, {0, 0, -10}, 0, 800, 600},
                                           ViewCase{2.5f, {10, -4, -10}, 0, 1280, 720},
                                           ViewCase{12, {-3, 7, -10}, 0, 720, 1280},
                                           ViewCase{0.5f, {1, 1, -5}, 0, 1920, 1080},
                                           ViewCase{5, {2, 3, -10}, 30, 800, 600}));

TEST_F(RenderFixture, MainCameraIsTheTaggedOneElseTheFirst) {
    GameObject& other = GameObject::Create("other");
    Camera* second = other.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    camera->gameObject().tag = "Untagged";
    EXPECT_EQ(Camera::main(), camera) << "no camera tagged: the first enabled one";
    other.tag = "MainCamera";
    EXPECT_EQ(Camera::main(), second);
    other.SetActive(false);
    // The tagged camera is inactive and therefore passed over, which leaves the first enabled one
    // even though it has no tag.
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    // With no enabled camera left the result is null, so callers have to expect that.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderFixture, ABadOrthographicSizeIsRefused) {
    camera->SetOrthographicSize(0.0f);
    camera->SetOrthographicSize(-3.0f);
    // Zero and negative sizes are ignored rather than clamped, so the earlier value of 5 stays.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f);
}

// The seen rectangle of an unturned view is worked out from two x and two y values; it must be
// the very rectangle grown over the four corners ScreenToWorld gives (what visibility and
// drawing compare renderers' bounds with).
TEST(CameraViewTest, TheSeenRectangleIsTheOneGrownOverTheFourScreenCorners) {
    // Uneven sizes, far-off positions and a 1x1 screen bring out rounding differences; the last
    // two cases are turned, where two x and two y values are not enough.
    const ViewCase cases[] = {{5, {0, 0, -10}, 0, 800, 600},
                              {8.000029f, {5.222274f, 0.165f, -10}, 0, 1280, 720},
                              {0.37f, {-1234.5f, 77.125f, -3}, 0, 721, 1279},
                              {12, {1e6f, -1e6f, 0}, 0, 1, 1},
                              {3.3f, {0.1f, 0.2f, 0}, 0, 1919, 1081},
                              {5, {2, 3, -10}, 30, 800, 600},
                              {2, {-4, 1, -10}, -90, 640, 480}};
    for (const ViewCase& c : cases) {
        CameraView view;
        view.position = c.position;
        view.orthographicSize = c.size;
        view.rotationZ = c.rotation;
        view.screenWidth = c.width;
        view.screenHeight = c.height;
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        const Vector3 corners[4] = {view.ScreenToWorld({0, 0, 0}), view.ScreenToWorld({w, 0, 0}),
                                    view.ScreenToWorld({0, h, 0}), view.ScreenToWorld({w, h, 0})};
        // The first two corners span the bottom edge and the others extend it. For size 5 at the
        // origin on 800x600 this gives x from about -6.67 to 6.67 and y from -5 to 5.
        const Rect grown = Rect::FromMinMax(corners[0], corners[1]).Encapsulate(corners[2]).Encapsulate(corners[3]);
        const Rect seen = view.WorldRect();
        // Compares bit for bit, so a difference in the last digit fails, and so does -0 against 0,
        // which == would let through.
        EXPECT_EQ(std::memcmp(&seen, &grown, sizeof(Rect)), 0)
            << "size " << c.size << " at " << c.position.x << "," << c.position.y << " turned " << c.rotation << " on "
            << c.width << "x" << c.height << ": " << seen.x << " " << seen.y << " " << seen.width << " " << seen.height
            << " vs " << grown.x << " " << grown.y << " " << grown.width << " " << grown.height;
    }
}

TEST_F(RenderFixture, CamerasAreListedByDepthAndInTheOrderSwitchedOnAtEqualDepth) {
    const float depths[] = {1, 0, 1, -1, 0, 2, -1};
    std::vector<Camera*> made{camera};  // depth 0, switched on first
    for (size_t i = 0; i < std::size(depths); ++i) {
        Camera* c = GameObject::Create("camera-" + std::to_string(i)).AddComponent<Camera>();
        // The depth changes after the camera is already switched on, so the list has to be put in
        // order again for that as well.
        c->SetDepth(depths[i]);
        made.push_back(c);
    }
    auto expected = made;
    // A stable sort keeps equal depths in switch-on order. Depth -1 gives camera-3 then camera-6,
    // and depth 0 gives the fixture's camera, camera-1, camera-4.
    std::stable_sort(expected.begin(), expected.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    EXPECT_EQ(Camera::allCameras(), expected);
    // Switched off and on again: last among its equals.
    made[1]->SetEnabled(false);
    made[1]->SetEnabled(true);
    // Moves made[1], which is camera-0, to the end, just as switching it on again should. At depth
    // 1 the order turns from camera-0, camera-2 into camera-2, camera-0.
    std::rotate(made.begin() + 1, made.begin() + 2, made.end());
    expected = made;
    std::stable_sort(expected.begin(), expected.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    std::vector<Camera*> listed;
    Camera::GetAllCameras(listed);
    EXPECT_EQ(listed, expected);
}
