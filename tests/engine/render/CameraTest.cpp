#include "RenderFixture.h"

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
    Device::screenWidth = c.width;
    Device::screenHeight = c.height;
    camera->SetOrthographicSize(c.size);
    camera->transform().SetPosition(c.position);
    camera->transform().SetRotationZ(c.rotation);
    const Vector3 points[] = {{0, 0, 0}, {3.5f, -2.25f, 0}, {-100, 40, 5}, {c.position.x, c.position.y, 0}};
    for (Vector3 world : points) {
        Vector3 screen = camera->WorldToScreenPoint(world);
        Vector3 back = camera->ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.x, world.x, 1e-3f * std::max(1.0f, std::fabs(world.x)));
        EXPECT_NEAR(back.y, world.y, 1e-3f * std::max(1.0f, std::fabs(world.y)));
        EXPECT_NEAR(back.z, world.z, 1e-4f);
    }
    // The camera's own position is the middle of the screen; the top edge is `size` above it.
    Vector3 middle = camera->WorldToScreenPoint({c.position.x, c.position.y, 0});
    EXPECT_NEAR(middle.x, c.width / 2.0f, 1e-3f);
    EXPECT_NEAR(middle.y, c.height / 2.0f, 1e-3f);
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
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderFixture, ABadOrthographicSizeIsRefused) {
    camera->SetOrthographicSize(0.0f);
    camera->SetOrthographicSize(-3.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f);
}
