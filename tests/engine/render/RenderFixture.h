/*
 * Gives the render tests a scene to draw into and the helpers to fill and read it. Sprite puts a
 * named entry in the sprite table and an object that shows it in the scene, Frame advances the
 * engine and hands out the resulting draw list, and Near compares colours read from it.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTable.h"
#include "engine/testing/Harness.h"

// A booted engine with the render module, an 800 x 600 screen and a main camera at the origin
// showing 10 world units top to bottom (60 pixels per unit).
class RenderFixture : public ::testing::Test {
protected:
    // The harness is a member and so exists before this runs, which the module and the camera
    // object rely on. An override must call this first.
    void SetUp() override {
        engine::Device::screenWidth = 800;
        engine::Device::screenHeight = 600;
        engine::RenderModule::Install();
        engine::GameObject& go = engine::GameObject::Create("main-camera");
        go.tag = "MainCamera";
        go.transform().SetPosition({0, 0, -10});
        camera = go.AddComponent<engine::Camera>();
        camera->SetBackgroundColor({0.1f, 0.1f, 0.1f, 1});
    }
    // The screen size is static and would otherwise carry over into later tests.
    void TearDown() override { engine::Device::Reset(); }

    // The name serves both the table entry and the object, so a second call with the same name
    // also changes what earlier sprites of that name show.
    engine::SpriteRenderer& Sprite(const char* name, engine::Color color, engine::Vector2 position,
                                   engine::Vector2 size = {1, 1}) {
        engine::SpriteDef def;
        def.name = name;
        def.color = color;
        def.size = size;
        engine::SpriteTable::Add(def);
        engine::GameObject& go = engine::GameObject::Create(name);
        go.transform().SetPosition({position.x, position.y, 0});
        auto* sprite = go.AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(name);
        return *sprite;
    }
    const engine::DrawList& Frame() {
        harness.Frames(1);
        return engine::RenderModule::Instance().lastFrame();
    }
    // Alpha is not compared.
    static bool Near(engine::Color a, engine::Color b, float tolerance = 0.01f) {
        return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
    }

    engine::Harness harness;
    engine::Camera* camera = nullptr;
};
