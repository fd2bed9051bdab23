#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/ModalPanel.h"

namespace game_tests {

/// A rectangle in screen pixels.
struct ScreenBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Overlaps(const ScreenBox& o, float margin) const {
        return std::min(x1, o.x1) - std::max(x0, o.x0) > margin && std::min(y1, o.y1) - std::max(y0, o.y0) > margin;
    }
    ScreenBox Intersection(const ScreenBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool Contains(const ScreenBox& o) const { return x0 <= o.x0 && y0 <= o.y0 && x1 >= o.x1 && y1 >= o.y1; }
};

/// Something a UI tree draws: a text, a sprite's own label, or an opaque picture that hides
/// what was drawn before it; in screen pixels, so that canvases of different scales compare.
struct Drawn {
    std::string path;
    ScreenBox box;
    bool text = false;
    bool cover = false;
    const engine::GameObject* object = nullptr;
    /// What it is drawn in (a picture: its fill, with its alpha; a text: its letters).
    engine::Color color;
    /// Texts: letters this tall on the screen, and bold (sprite labels are).
    float pixels = 0.0f;
    bool bold = false;
};

inline Drawn Item(std::string path, ScreenBox box, bool text, const engine::GameObject* object) {
    Drawn d;
    d.path = std::move(path);
    d.box = box;
    d.text = text;
    d.object = object;
    return d;
}

inline float GroupAlpha(const engine::GameObject& object) {
    float alpha = 1.0f;
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        if (auto* group = t->GetComponent<engine::CanvasGroup>()) alpha *= group->alpha();
    }
    return alpha;
}

/// A box of width x height (the rectangle's own units) placed in the rectangle by a text
/// alignment (0 upper left ... 8 lower right), on the screen.
inline ScreenBox BoxIn(const engine::RectTransform& rect, float width, float height, int alignment) {
    const engine::Rect screen = engine::RectTransformUtility::ScreenRect(rect);
    const engine::Rect local = rect.rect();
    const float scale = local.width > 0 ? screen.width / local.width : 1.0f;
    const float w = width * scale, h = height * scale;
    const int column = alignment % 3, row = alignment / 3;
    const float x0 = column == 0   ? screen.xMin()
                     : column == 1 ? (screen.xMin() + screen.xMax() - w) / 2
                                   : screen.xMax() - w;
    const float y1 = row == 0 ? screen.yMax() : row == 1 ? (screen.yMin() + screen.yMax() + h) / 2 : screen.yMin() + h;
    return {x0, y1 - h, x0 + w, y1};
}

/// What the tree under `node` draws, in drawing order (later is on top).
inline void CollectDrawn(const engine::Transform& node, const std::string& path, std::vector<Drawn>& out) {
    const engine::GameObject& object = node.gameObject();
    if (!object.activeInHierarchy() || GroupAlpha(object) < 0.05f) return;
    auto* rect = node.GetComponent<engine::RectTransform>();
    if (rect && node.localScale().x > 0.01f && node.localScale().y > 0.01f) {
        const engine::Rect local = rect->rect();
        const float scale =
            local.width > 0 ? engine::RectTransformUtility::ScreenRect(*rect).width / local.width : 1.0f;
        if (auto* text = node.GetComponent<engine::Text>(); text && !text->text().empty() && text->color().a > 0.05f) {
            // A line is drawn as wide as it measures, past its box when it does not wrap.
            const float width = text->wrap() ? std::min(local.width, text->preferredWidth()) : text->preferredWidth();
            const float height = std::min(local.height, text->preferredHeight());
            Drawn d = Item(path, BoxIn(*rect, width, height, static_cast<int>(text->alignment())), true, &object);
            d.color = text->color();
            d.pixels = text->fontSize() * scale;
            out.push_back(d);
        }
        if (auto* image = node.GetComponent<engine::Image>(); image && image->color().a > 0.05f) {
            const engine::SpriteDef& sprite = engine::SpriteTable::Get(image->sprite());
            const engine::Color tint = image->color();
            const engine::Color base = image->sprite().empty() ? engine::Color::white() : sprite.color;
            const engine::Color fill{base.r * tint.r, base.g * tint.g, base.b * tint.b,
                                     base.a * tint.a * GroupAlpha(object)};
            if (sprite.shape != engine::SpriteShape::Hole) {
                Drawn d = Item(path + " (picture)", BoxIn(*rect, local.width, local.height, 4), false, &object);
                d.cover = fill.a > 0.99f;
                d.color = fill;
                out.push_back(d);
            }
            if (!image->sprite().empty() && !sprite.label.empty()) {
                Drawn d = Item(path + " (label '" + sprite.label + "')",
                               BoxIn(*rect, local.width * 0.85f, local.height * 0.45f, 4), true, &object);
                d.color = sprite.labelColor;
                d.pixels = local.height * 0.45f * scale;
                d.bold = true;
                out.push_back(d);
            }
        }
    }
    for (int i = 0; i < node.childCount(); ++i) {
        const engine::Transform* child = node.GetChild(i);
        CollectDrawn(*child, path + "/" + child->gameObject().name, out);
    }
}

inline bool IsAncestor(const engine::GameObject* ancestor, const engine::GameObject* of) {
    for (const engine::Transform* t = &of->transform(); t; t = t->parent()) {
        if (&t->gameObject() == ancestor) return true;
    }
    return false;
}

/// The controls under `root` that a finger can press now: touch areas and buttons shown.
inline std::vector<engine::GameObject*> PressableUnder(const engine::GameObject& root) {
    std::vector<engine::GameObject*> found;
    for (auto* trigger : root.GetComponentsInChildren<engine::EventTrigger>()) {
        if (trigger->gameObject().activeInHierarchy()) found.push_back(&trigger->gameObject());
    }
    for (auto* button : root.GetComponentsInChildren<engine::Selectable>()) {
        if (button->gameObject().activeInHierarchy()) found.push_back(&button->gameObject());
    }
    return found;
}

/// The controls that lie over `panel`: at the middle of each, what a finger or the mouse
/// finds first is not part of the panel. Each as "name (found what)".
inline std::vector<std::string> ControlsOverPanel(const engine::GameObject& panel,
                                                  const std::vector<engine::GameObject*>& controls) {
    std::vector<std::string> over;
    for (engine::GameObject* control : controls) {
        const engine::Rect area =
            engine::RectTransformUtility::ScreenRect(*control->GetComponent<engine::RectTransform>());
        engine::GameObject* top = engine::EventSystem::RaycastTop(area.center());
        if (!top || !IsAncestor(&panel, top))
            over.push_back(control->name + " (found " + (top ? top->name : "nothing") + ")");
    }
    return over;
}

/// A panel that stops play is open and lies over every one of `controls`.
inline void ExpectPanelOverControls(const engine::GameObject* panel, const std::vector<engine::GameObject*>& controls) {
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->activeInHierarchy());
    EXPECT_TRUE(game::ModalPanel::AnyOpen());
    for (const std::string& over : ControlsOverPanel(*panel, controls)) ADD_FAILURE() << over << " lies over the panel";
}

/// Pairs of texts drawn over one another where nothing opaque drawn between them hides the first.
inline std::vector<std::string> TextOverlaps(const std::vector<Drawn>& drawn) {
    std::vector<std::string> found;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].text) continue;
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            if (!drawn[j].text || drawn[i].object == drawn[j].object) continue;
            if (!drawn[i].box.Overlaps(drawn[j].box, 1.0f)) continue;
            const ScreenBox overlap = drawn[i].box.Intersection(drawn[j].box);
            bool hidden = false;
            for (size_t k = i + 1; k < drawn.size() && !hidden; ++k) {
                if (!drawn[k].cover || drawn[k].object == drawn[i].object ||
                    IsAncestor(drawn[k].object, drawn[i].object))
                    continue;
                if (k > j && drawn[k].object != drawn[j].object) break;
                hidden = drawn[k].box.Contains(overlap);
            }
            if (!hidden) found.push_back(drawn[i].path + "  <->  " + drawn[j].path);
        }
    }
    return found;
}

/// The same for canvases drawn one after the other (the first at the bottom).
inline std::vector<std::string> TextOverlapsIn(const std::vector<const engine::Transform*>& canvases) {
    std::vector<Drawn> drawn;
    for (const engine::Transform* canvas : canvases) {
        if (canvas) CollectDrawn(*canvas, canvas->gameObject().name, drawn);
    }
    return TextOverlaps(drawn);
}

/// Relative luminance of a colour (sRGB), 0 black to 1 white.
inline float Luminance(engine::Color c) {
    auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

/// The contrast ratio of two colours, 1 (none) to 21 (black on white).
inline float Contrast(engine::Color a, engine::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

/// Texts whose letters stand out too little from what lies behind their middle (the pictures
/// drawn before them, blended over `ground`, the colour the screen is cleared to): below 3:1
/// for large letters (24 pixels or more, or bold from 19), below 4.5:1 for smaller ones.
inline std::vector<std::string> LowContrastTexts(const std::vector<Drawn>& drawn, engine::Color ground) {
    std::vector<std::string> found;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& t = drawn[i];
        if (!t.text) continue;
        const float x = (t.box.x0 + t.box.x1) / 2, y = (t.box.y0 + t.box.y1) / 2;
        engine::Color behind = ground;
        for (size_t k = 0; k < i; ++k) {
            const Drawn& p = drawn[k];
            if (p.text || !(p.box.x0 <= x && x <= p.box.x1 && p.box.y0 <= y && y <= p.box.y1)) continue;
            const float a = std::clamp(p.color.a, 0.0f, 1.0f);
            behind = {behind.r + (p.color.r - behind.r) * a, behind.g + (p.color.g - behind.g) * a,
                      behind.b + (p.color.b - behind.b) * a, 1.0f};
        }
        const bool large = t.pixels >= 24.0f || (t.bold && t.pixels >= 19.0f);
        const float ratio = Contrast(t.color, behind);
        if (ratio < (large ? 3.0f : 4.5f)) {
            char text[96];
            std::snprintf(text, sizeof text, " (%.1f:1, %.0f px)", ratio, t.pixels);
            found.push_back(t.path + text);
        }
    }
    return found;
}

}  // namespace game_tests
