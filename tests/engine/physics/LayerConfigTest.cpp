/*
 * Covers how layer names and ignored layer pairs are loaded from JSON, and how ignoring a single
 * pair of colliders affects the simulation. The loading tests feed text or a file to the loader,
 * then read the result back through Layers and Physics2D. LogCapture counts the errors logged
 * meanwhile, which shows whether each bad entry was reported.
 */
#include <cstdlib>
#include <filesystem>

#include "PhysicsTestSupport.h"
#include "engine/core/Layers.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/platform/LogCapture.h"

using namespace engine;
using namespace physics_test;

namespace {

class LayerConfigTest : public PhysicsTest {};

TEST_F(LayerConfigTest, NamesLayersAndSwitchesOffTheListedPairs) {
    LogCapture log;
    // The pairs refer to layers by the names given in the same text, and "*" stands for all
    // layers.
    ASSERT_TRUE(LayerCollisionMatrix::LoadJson(R"({
        "layers": [ { "index": 8, "name": "ground" }, { "index": 9, "name": "player" },
                    { "index": 10, "name": "border" } ],
        "ignore": [ ["player", "player"], ["border", "*"] ] })"));
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(Layers::NameToLayer("player"), 9);
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);  // built-in names stay
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));
    // A layer can be paired with itself, which stops its members colliding with each other.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 9));
    // The wildcard reaches layer 10 itself and layers the text never named, such as 31.
    for (int layer : {0, 8, 9, 10, 31}) EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(10, layer)) << layer;
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(10), 0u);
    // A set bit means the layers collide. Only bit 10 is cleared for layer 8, as "border" is the
    // one layer that ignores it.
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(8), ~(1u << 10));
}

TEST_F(LayerConfigTest, BadEntriesAreLoggedAndSkipped) {
    LogCapture log;
    // Loading still succeeds when single entries are bad; the good ones among them take effect.
    ASSERT_TRUE(LayerCollisionMatrix::LoadJson(R"({
        "layers": [ { "index": 40, "name": "far" }, { "index": 8, "name": "" },
                    { "index": 8, "name": "ground" }, { "index": 9, "name": "ground" },
                    { "index": "9", "name": "player" }, "nonsense" ],
        "ignore": [ ["ground", "lava"], ["ground"], ["ground", "ground"] ] })",
                                               "test-layers"));
    // Five layer entries fail: index 40, the empty name, the second "ground", the index given as a
    // string, and the bare string. Two pairs fail: the unknown "lava" and the list with one name.
    EXPECT_EQ(log.Count(LogType::Error), 7);
    // The second argument of LoadJson labels the source in the error messages.
    EXPECT_TRUE(log.Contains(LogType::Error, "test-layers"));
    EXPECT_EQ(Layers::NameToLayer("ground"), 8);
    // A name belongs to one layer only, so the first "ground" keeps it and layer 9 stays unnamed.
    EXPECT_EQ(Layers::LayerToName(9), "");
    EXPECT_EQ(Layers::NameToLayer("far"), -1);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 8));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 0));
}

TEST_F(LayerConfigTest, TextThatIsNotAConfigurationChangesNothing) {
    // Set before loading, so that a failed load which reset the matrix or the names would show.
    Physics2D::IgnoreLayerCollision(3, 4);
    Layers::SetName(8, "kept");
    LogCapture log;
    // The last two are valid JSON, but their top level is not an object. Each text logs exactly
    // one error.
    for (const char* text : {"", "{ not json", "[1, 2]", "42"}) {
        EXPECT_FALSE(LayerCollisionMatrix::LoadJson(text)) << text;
    }
    EXPECT_EQ(log.Count(LogType::Error), 4);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(3, 4));
    EXPECT_EQ(Layers::LayerToName(8), "kept");
    // A file that cannot be read is reported the same way: false, and one more error.
    EXPECT_FALSE(Physics2D::LoadLayerConfig("/no/such/layers.json"));
    EXPECT_EQ(log.Count(LogType::Error), 5);
}

TEST_F(LayerConfigTest, TheGamesLayerFileLoadsCleanly) {
    // ctest names the source tree; run by hand, the tree this file is in.
    const char* env = std::getenv("GAME_SOURCE_DIR");
    // The four parent_path calls strip the file name, then physics, engine and tests, leaving the
    // root.
    std::filesystem::path root =
        env ? std::filesystem::path(env)
            : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
    LogCapture log;
    ASSERT_TRUE(Physics2D::LoadLayerConfig((root / "content/config/layers.json").string()));
    EXPECT_EQ(log.Count(LogType::Error), 0);
    for (const char* name : {"ground", "player", "ignore-hurt", "monster", "player-bullet", "monster-bullet", "item"}) {
        // An unknown name gives -1, so this also fails when a name is absent from the file.
        EXPECT_GE(Layers::NameToLayer(name), 8) << name;
    }
    // The hurt-immune layer passes monsters but still stands on the ground.
    int hurt = Layers::NameToLayer("ignore-hurt");
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(hurt, Layers::NameToLayer("monster")));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(hurt, Layers::NameToLayer("ground")));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(Layers::NameToLayer("player"), Layers::NameToLayer("monster")));
}

TEST_F(LayerConfigTest, IgnoredPairsOfCollidersDoNotCollide) {
    Physics2D::gravity = {0.0f, -10.0f};
    GameObject& ground = StaticBox("ground", {0, -0.5f}, {10, 1});
    GameObject& ghost = DynamicBox("ghost", {0, 2});
    GameObject& solid = DynamicBox("solid", {3, 2});
    Collider2D& g = *ground.GetComponent<Collider2D>();
    Physics2D::IgnoreCollision(*ghost.GetComponent<Collider2D>(), g);
    // Asked in the opposite order to the call above: the ignored pair is symmetric.
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(g, *ghost.GetComponent<Collider2D>()));
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(g, *solid.GetComponent<Collider2D>()));
    // One second: the ghost falls about 5 units, from 2 to about -3, while the solid box needs
    // only 1.5 to land.
    harness.Frames(50);
    EXPECT_LT(ghost.transform().position().y, -1.0f);          // fell through
    EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.02f);  // stands
    // Queries are not affected by ignored pairs.
    EXPECT_EQ(Physics2D::Raycast({0, 5}, {0, -1}, 5.0f).gameObject(), &ground);
}

}  // namespace
