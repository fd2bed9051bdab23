#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "GameComponents.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/JsonRecord.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameAssetManager.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/LoadingScene.h"
#include "game/frame/SystemVariable.h"
#include "game/frame/WeaponOrderConfigObject.h"

namespace {

class ShippedGameContentTest : public game_tests::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        game_tests::RegisterGameComponents();
        const std::string root = std::getenv("GAME_SOURCE_DIR");
        // As the executable does: levels name their physics layers.
        ASSERT_TRUE(engine::Physics2D::LoadLayerConfig(root + "/content/config/layers.json"));
        engine::AnimationAssets::SetContentRoot(root + "/content");
        ASSERT_TRUE(engine::AssetCatalog::Main().Load(root + "/content/catalog.json"));
    }
    void TearDown() override {
        FrameFixture::TearDown();
        engine::AnimationAssets::SetContentRoot("content");
    }
};

// With every component of the game registered, every address of the shipped catalog loads and
// builds.
TEST_F(ShippedGameContentTest, EveryAddressLoadsAndBuildsWithTheGameComponents) {
    engine::AssetCatalog& catalog = engine::AssetCatalog::Main();
    ASSERT_FALSE(catalog.Addresses().empty());
    for (const std::string& address : catalog.Addresses()) {
        SCOPED_TRACE(address);
        std::string error;
        switch (catalog.Find(address)->kind) {
            case engine::AssetKind::Text:
                EXPECT_TRUE(catalog.LoadText(address, &error)) << error;
                break;
            case engine::AssetKind::Template:
                EXPECT_TRUE(catalog.Instantiate(address, nullptr, &error)) << error;
                break;
            case engine::AssetKind::Scene: {
                auto scene = catalog.LoadTemplate(address, &error);
                ASSERT_TRUE(scene) << error;
                engine::TemplateError buildError;
                EXPECT_TRUE(scene->InstantiateAll(nullptr, &buildError)) << buildError.ToString();
                break;
            }
        }
    }
    for (const auto& entry : m_log.Entries()) {
        EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
    }
}

// The loading scene is wired: the screen finds its bar, artworks and retry panel, its button
// answers, and the configuration holder and level list carry the shipped records.
TEST_F(ShippedGameContentTest, TheLoadingSceneIsWiredAndCarriesTheShippedRecords) {
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("Loading"));
    ASSERT_EQ(engine::Engine::ActiveScene().name(), "Loading");
    engine::GameObject* loading = engine::GameObject::Find("loading");
    ASSERT_NE(loading, nullptr);
    auto* screen = loading->GetComponent<game::LoadingScene>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->m_process.Get(), nullptr);
    EXPECT_EQ(screen->m_process->type(), engine::ImageType::Filled);
    EXPECT_EQ(screen->m_process->fillMethod(), engine::FillMethod::Horizontal);
    EXPECT_NE(screen->m_background.Get(), nullptr);
    EXPECT_GE(screen->m_backgroundSprites.size(), 1u);
    ASSERT_NE(screen->m_retryPanel.Get(), nullptr);
    EXPECT_FALSE(screen->m_retryPanel->activeSelf());
    EXPECT_NE(screen->m_retryMessage.Get(), nullptr);
    engine::Transform* retryButton = screen->m_retryPanel->transform().Find("button-retry");
    ASSERT_NE(retryButton, nullptr);
    engine::GameObject* retry = &retryButton->gameObject();
    ASSERT_NE(retry->GetComponent<engine::Button>(), nullptr);
    EXPECT_EQ(retry->GetComponent<engine::Button>()->onClick().persistentCalls().size(), 1u);

    auto* holder = game::ConfigLoader::instance.Get();
    ASSERT_NE(holder, nullptr);
    auto order = game_tests::ContentRecord<game::WeaponOrderConfigObject>("weapon-order.json");
    EXPECT_EQ(engine::JsonRecord::ToText(holder->weaponOrder), engine::JsonRecord::ToText(order))
        << "the holder's weapon order is content/config/weapon-order.json";
    auto* levels = game::LevelConfig::instance.Get();
    ASSERT_NE(levels, nullptr);
    const nlohmann::json expected = nlohmann::json::parse(game_tests::ContentText("levels.json"));
    EXPECT_EQ(levels->levels, expected["levels"].get<std::vector<std::string>>())
        << "the level list is content/config/levels.json";
    EXPECT_EQ(levels->levelStart, expected["levelStart"].get<int>());
    EXPECT_EQ(levels->loadFromCache, expected["loadFromCache"].get<bool>());
    // One list: the scene names the record rather than holding a copy that could drift from it.
    auto scene = engine::AssetCatalog::Main().LoadTemplate("Loading");
    ASSERT_TRUE(scene);
    int lists = 0;
    for (const engine::TemplateNode& node : scene->nodes()) {
        for (const engine::TemplateComponent& component : node.components) {
            if (component.type != "LevelConfig") continue;
            ++lists;
            EXPECT_EQ(engine::FieldValue::Find(component.fields, "levels"), nullptr) << "a second copy of the list";
            EXPECT_NE(engine::FieldValue::Find(component.fields, "m_levelList"), nullptr);
        }
    }
    EXPECT_EQ(lists, 1);
    EXPECT_NE(game::GameAssetManager::api.Get(), nullptr);
}

// A name given twice in one object of a content file (two sprites, sounds or catalog entries of
// one name, as parallel additions to a shared table make) silently lets the later one win.
TEST(ShippedContentFilesTest, NoObjectGivesAKeyTwice) {
    const std::filesystem::path content = std::filesystem::path(std::getenv("GAME_SOURCE_DIR")) / "content";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::set<std::string>> open;
        std::vector<std::string> twice;
        const nlohmann::json::parser_callback_t check = [&](int, nlohmann::json::parse_event_t event,
                                                            nlohmann::json& parsed) {
            using Event = nlohmann::json::parse_event_t;
            if (event == Event::object_start) open.emplace_back();
            if (event == Event::object_end && !open.empty()) open.pop_back();
            if (event == Event::key && !open.empty() && !open.back().insert(parsed.get<std::string>()).second)
                twice.push_back(parsed.get<std::string>());
            return true;
        };
        const nlohmann::json parsed = nlohmann::json::parse(text.str(), check, false);
        EXPECT_FALSE(parsed.is_discarded()) << entry.path() << " does not parse";
        std::string names;
        for (const std::string& name : twice) names += " \"" + name + "\"";
        EXPECT_TRUE(twice.empty()) << entry.path() << " gives a key twice:" << names;
    }
    EXPECT_GT(files, 100);
}

// An object tree written out inline in one template that is, but for its name and comments, a
// whole other template: the two drift apart as soon as one of them is edited (a HUD piece fixed
// in one scene and not in the other). Such an object is an instance of that template instead.
TEST(ShippedContentFilesTest, NoTemplateHoldsACopyOfAnotherTemplateInline) {
    const std::filesystem::path content = std::filesystem::path(std::getenv("GAME_SOURCE_DIR")) / "content";
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path);
        return nlohmann::json::parse(in, nullptr, false);
    };
    // The object without its comments, and without its own name (its children keep theirs).
    std::function<nlohmann::json(const nlohmann::json&)> bare = [&](const nlohmann::json& j) {
        if (j.is_array()) {
            nlohmann::json out = nlohmann::json::array();
            for (const auto& item : j) out.push_back(bare(item));
            return out;
        }
        if (!j.is_object()) return j;
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, value] : j.items())
            if (key != "comment") out[key] = bare(value);
        return out;
    };
    const auto shape = [&](const nlohmann::json& object) {
        nlohmann::json copy = bare(object);
        copy.erase("name");
        return copy.dump();
    };
    const nlohmann::json catalog = read(content / "catalog.json");
    ASSERT_TRUE(catalog.contains("assets"));
    std::map<std::string, nlohmann::json> templates;
    std::map<std::string, std::string> byShape;
    for (const auto& [address, entry] : catalog["assets"].items()) {
        if (entry.value("kind", "") != "template") continue;
        templates[address] = read(content / entry.value("file", ""));
        byShape[shape(templates[address])] = address;
    }
    ASSERT_GT(templates.size(), 100u);
    std::vector<std::string> copies;
    std::function<void(const std::string&, const nlohmann::json&, const std::string&)> visit =
        [&](const std::string& owner, const nlohmann::json& object, const std::string& path) {
            if (!object.is_object() || !object.contains("children")) return;
            for (const auto& child : object["children"]) {
                if (!child.is_object() || child.contains("prefab")) continue;
                const std::string at = path + "/" + child.value("name", "?");
                // Only whole trees: a bare object with a component or two may well match a small one.
                const auto same = child.contains("children") ? byShape.find(shape(child)) : byShape.end();
                if (same != byShape.end() && same->second != owner)
                    copies.push_back(owner + at + " copies '" + same->second + "'");
                visit(owner, child, at);
            }
        };
    for (const auto& [address, root] : templates) visit(address, root, "");
    EXPECT_EQ(copies, std::vector<std::string>{});
}

}  // namespace
