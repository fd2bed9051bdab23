// contact-sheet: draws every kind of thing the shipped levels place, one to a cell, into one
// PNG, so that the looks can be told apart at a glance. Only the drawing of each template is
// built (its sprites and skeletons, with their places, sizes and skins); nothing of the game
// runs.
//
//   contact-sheet --content DIR --out FILE.png [--cell PIXELS] [--columns N] [KIND...]
//
// Without kinds it draws every template a level under DIR/levels names; kinds with nothing to
// draw (triggers, cameras) take no cell.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTable.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

constexpr float CELL_UNITS = 4.0f;  // world units a cell spans
constexpr float FILL = 0.75f;       // how much of a cell a kind may fill
constexpr int MAX_DEPTH = 8;        // templates inside templates

struct Options {
    std::string content = "content";
    std::string out = "contact-sheet.png";
    int cell = 192;
    int columns = 10;
    std::vector<std::string> kinds;
};

Json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return in ? Json::parse(in, nullptr, false) : Json(Json::value_t::discarded);
}

// Every template name a level places, in name order.
std::vector<std::string> PlacedKinds(const std::string& content) {
    std::set<std::string> kinds;
    auto walk = [&](auto& self, const Json& node) -> void {
        if (node.is_object()) {
            if (node.contains("prefab") && node["prefab"].is_string()) kinds.insert(node["prefab"].get<std::string>());
            for (const auto& [key, value] : node.items()) self(self, value);
        } else if (node.is_array()) {
            for (const Json& value : node) self(self, value);
        }
    };
    for (const auto& entry : fs::directory_iterator(fs::path(content) / "levels")) {
        if (entry.path().extension() == ".json") walk(walk, ReadJson(entry.path()));
    }
    std::vector<std::string> out;
    for (const std::string& kind : kinds) {
        if (fs::exists(fs::path(content) / "prefabs" / (kind + ".json"))) out.push_back(kind);
    }
    return out;
}

engine::Vector2 Pair(const Json& node, const char* key, engine::Vector2 fallback) {
    if (!node.contains(key) || !node[key].is_array() || node[key].size() < 2) return fallback;
    return {node[key][0].get<float>(), node[key][1].get<float>()};
}

engine::Color ColorOf(const Json& value) {
    if (!value.is_array() || value.size() < 3) return engine::Color::white();
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
            value.size() > 3 ? value[3].get<float>() : 1.0f};
}

// The drawn parts of one component of a template.
void AddLook(engine::GameObject& go, const Json& component) {
    const std::string type = component.value("type", "");
    if (type == "SpriteRenderer") {
        auto* sprite = go.AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(component.value("m_sprite", ""));
        sprite->SetSize(Pair(component, "m_size", {}));
        if (component.contains("m_color")) sprite->SetColor(ColorOf(component["m_color"]));
        sprite->SetFlipX(component.value("m_flipX", false));
        sprite->SetSortingOrder(component.value("m_sortingOrder", 0));
        sprite->SetSortingLayerName(component.value("m_sortingLayerName", "Default"));
        if (component.value("m_drawMode", "") == "Tiled") sprite->SetDrawMode(engine::SpriteDrawMode::Tiled);
    } else if (type == "SkeletonAnimation") {
        auto* skeleton = go.AddComponent<engine::SkeletonAnimation>();
        skeleton->m_skeletonDataName = component.value("m_skeletonDataName", "");
        skeleton->m_initialSkinName = component.value("m_initialSkinName", "");
        skeleton->m_animationName = component.value("m_animationName", "");
        skeleton->m_initialFlipX = component.value("m_initialFlipX", false);
        if (!skeleton->m_skeletonDataName.empty()) skeleton->Initialize();
    }
}

// Objects of these names hold a kind's own look, which its code may show only later (a boss's
// skeleton before its intro): they are drawn even when the template leaves them off.
bool IsLook(const std::string& name) {
    return name == "skeleton" || name == "spine" || name == "body" || name == "look";
}

// Builds the active objects of a template node under `parent`.
void Build(const Json& node, engine::Transform* parent, const std::string& content, int depth) {
    if (!node.is_object() || depth > MAX_DEPTH) return;
    if (!node.value("active", true) && !IsLook(node.value("name", ""))) return;
    engine::GameObject& go = engine::GameObject::Create(node.value("name", "part"), parent);
    engine::Vector2 at = Pair(node, "position", {});
    go.transform().SetLocalPosition({at.x, at.y, 0});
    engine::Vector2 scale = Pair(node, "scale", {1, 1});
    go.transform().SetLocalScale({scale.x, scale.y, 1});
    if (node.contains("rotation") && node["rotation"].is_number())
        go.transform().SetRotationZ(node["rotation"].get<float>());
    if (node.contains("prefab") && node["prefab"].is_string()) {
        Json inner = ReadJson(fs::path(content) / "prefabs" / (node["prefab"].get<std::string>() + ".json"));
        if (inner.is_object()) {
            for (const Json& c : inner.value("components", Json::array())) AddLook(go, c);
            for (const Json& child : inner.value("children", Json::array()))
                Build(child, &go.transform(), content, depth + 1);
        }
    }
    for (const Json& c : node.value("components", Json::array())) AddLook(go, c);
    for (const Json& child : node.value("children", Json::array())) Build(child, &go.transform(), content, depth + 1);
}

// The world area the renderers under `root` cover.
bool Area(engine::GameObject& root, engine::Rect& out) {
    bool any = false;
    for (engine::SpriteRenderer* r : root.GetComponentsInChildren<engine::SpriteRenderer>()) {
        const engine::Rect b = r->worldBounds();
        out = any ? out.Encapsulate(b.min()).Encapsulate(b.max()) : b;
        any = true;
    }
    return any;
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (arg == "--content")
            o.content = next();
        else if (arg == "--out")
            o.out = next();
        else if (arg == "--cell")
            o.cell = std::clamp(std::atoi(next().c_str()), 32, 512);
        else if (arg == "--columns")
            o.columns = std::clamp(std::atoi(next().c_str()), 1, 40);
        else
            o.kinds.push_back(arg);
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    Options options = Parse(argc, argv);
    if (options.kinds.empty()) options.kinds = PlacedKinds(options.content);
    engine::MainThread::SetCurrentAsMain();
    engine::Engine::Boot();
    engine::RenderModule::Install();
    engine::SpriteTable::LoadFile(options.content + "/sprites.json");
    engine::AnimationAssets::SetContentRoot(options.content);

    // Each kind built once; those with something to draw get a cell.
    struct Kind {
        engine::GameObject* root;
        engine::Rect area;
    };
    std::vector<Kind> kinds;
    for (const std::string& name : options.kinds) {
        engine::GameObject& root = engine::GameObject::Create(name);
        Json json = ReadJson(fs::path(options.content) / "prefabs" / (name + ".json"));
        json["active"] = true;
        json.erase("position");
        Build(json, &root.transform(), options.content, 0);
        engine::Rect area;
        if (Area(root, area))
            kinds.push_back({&root, area});
        else
            engine::DestroyImmediate(&root);
    }
    const int count = static_cast<int>(kinds.size());
    const int columns = std::min(options.columns, std::max(count, 1));
    const int rows = std::max(1, (count + columns - 1) / columns);
    engine::Device::screenWidth = columns * options.cell;
    engine::Device::screenHeight = rows * options.cell;

    engine::SdlWindow window;
    engine::SdlWindow::Options windowOptions;
    windowOptions.width = engine::Device::screenWidth;
    windowOptions.height = engine::Device::screenHeight;
    windowOptions.offscreen = true;
    if (!window.Open(windowOptions)) return 1;
    engine::SdlFonts fonts;
    engine::SdlRenderBackend backend(window, fonts);
    backend.SetCapture(true);
    engine::RenderModule::Instance().SetBackend(&backend);
    if (fonts.ready()) engine::RenderModule::Instance().SetTextMetrics(&fonts);

    engine::GameObject& cameraObject = engine::GameObject::Create("camera");
    auto* camera = cameraObject.AddComponent<engine::Camera>();
    camera->SetOrthographicSize(rows * CELL_UNITS * 0.5f);
    camera->SetBackgroundColor({0.16f, 0.2f, 0.26f, 1});
    cameraObject.transform().SetPosition({columns * CELL_UNITS * 0.5f, -rows * CELL_UNITS * 0.5f, -10});

    for (int i = 0; i < count; ++i) {
        // Fitted into its cell, centred.
        const engine::Rect& area = kinds[i].area;
        float scale = std::min(1.0f, CELL_UNITS * FILL / std::max(area.width, area.height));
        engine::Vector2 centre{(i % columns + 0.5f) * CELL_UNITS, -(i / columns + 0.5f) * CELL_UNITS};
        engine::Transform& t = kinds[i].root->transform();
        t.SetLocalScale({scale, scale, 1});
        t.SetPosition({centre.x - area.center().x * scale, centre.y - area.center().y * scale, 0});
    }
    // A few frames, so that the skeletons take the pose of their first animation.
    for (int frame = 0; frame < 3; ++frame) engine::Engine::Tick(1.0f / 60.0f);
    const bool saved = !backend.lastPixels().empty() && backend.lastPixels().SavePng(options.out);
    std::printf("%s: %d kinds in %d x %d cells\n", saved ? options.out.c_str() : "not saved", count, columns, rows);
    for (int i = 0; i < count; ++i)
        std::printf("  %d,%d %s\n", i / columns + 1, i % columns + 1, kinds[i].root->name.c_str());
    engine::RenderModule::Instance().SetBackend(nullptr);
    engine::Engine::Shutdown();
    return saved ? 0 : 1;
}
