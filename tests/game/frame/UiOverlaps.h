#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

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
};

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
        if (auto* text = node.GetComponent<engine::Text>(); text && !text->text().empty() && text->color().a > 0.05f) {
            // A line is drawn as wide as it measures, past its box when it does not wrap.
            const float width = text->wrap() ? std::min(local.width, text->preferredWidth()) : text->preferredWidth();
            const float height = std::min(local.height, text->preferredHeight());
            out.push_back(
                {path, BoxIn(*rect, width, height, static_cast<int>(text->alignment())), true, false, &object});
        }
        if (auto* image = node.GetComponent<engine::Image>(); image && image->color().a > 0.05f) {
            const engine::SpriteDef& sprite = engine::SpriteTable::Get(image->sprite());
            if (!image->sprite().empty() && !sprite.label.empty()) {
                out.push_back({path + " (label '" + sprite.label + "')",
                               BoxIn(*rect, local.width * 0.85f, local.height * 0.45f, 4), true, false, &object});
            }
            const bool opaque = image->color().a > 0.99f && GroupAlpha(object) > 0.99f;
            if (opaque && sprite.shape != engine::SpriteShape::Hole) {
                out.push_back({path + " (picture)", BoxIn(*rect, local.width, local.height, 4), false, true, &object});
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
                if (!drawn[k].cover || IsAncestor(drawn[k].object, drawn[i].object)) continue;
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

}  // namespace game_tests
