/*
 * Flattens a canvas into a list in drawing order and reports pairs of texts whose boxes overlap
 * visibly. Walk goes down the hierarchy, skips what is hidden or faded out, and records texts,
 * sprite labels and opaque pictures with their world boxes. Overlaps then compares the texts
 * pairwise and drops a pair when a single picture drawn in between covers the shared area. The
 * result rests on list order standing for drawing order, so entries must be appended in the order
 * they are drawn.
 */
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
#include "engine/ui/Text.h"

/// The check that a screen reads: walks a canvas as it is drawn and finds texts (and sprite
/// labels) drawn over one another where nothing opaque drawn between them hides the first.
namespace text_overlaps {

// An axis-aligned box with y growing upwards: (x0, y0) is the bottom left corner and (x1, y1) the
// top right.
struct Box {
    float x0, y0, x1, y1;
    // The shared part must exceed the margin on both axes. Boxes spanning 0 to 10 and 9.5 to 20
    // share 0.5, which a margin of 1 ignores.
    bool Overlaps(const Box& o, float margin) const {
        return std::min(x1, o.x1) - std::max(x0, o.x0) > margin && std::min(y1, o.y1) - std::max(y0, o.y0) > margin;
    }
    // Only meaningful for boxes that overlap; for others the edges come out reversed.
    Box Intersection(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool Contains(const Box& o) const { return x0 <= o.x0 && y0 <= o.y0 && x1 >= o.x1 && y1 >= o.y1; }
};

/// Something drawn in the HUD: a text, a sprite's own label, or an opaque picture that hides
/// what was drawn before it.
struct Drawn {
    std::string path;
    Box box;
    bool text = false;
    bool cover = false;
    // Tells which entries come from the same object, since one image can add both a label and a
    // picture.
    const engine::GameObject* object = nullptr;
};

// Group alphas multiply up to the root, the object's own included: 0.5 inside 0.5 gives 0.25.
inline float GroupAlpha(const engine::GameObject& object) {
    float alpha = 1.0f;
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        if (auto* group = t->GetComponent<engine::CanvasGroup>()) alpha *= group->alpha();
    }
    return alpha;
}

// Places content of the given local size inside the rectangle. Alignment counts 0 to 8 row by row
// from the top left, so 4 is the centre.
inline Box WorldBox(const engine::RectTransform& rect, float width, float height, int alignment) {
    engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    // Corners 0 and 2 are opposite; taking the minimum and maximum keeps the box upright even when
    // the rectangle is mirrored.
    const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
    const float bottom = std::min(corners[0].y, corners[2].y), top = std::max(corners[0].y, corners[2].y);
    const engine::Rect local = rect.rect();
    const float scale = local.width > 0 ? (right - left) / local.width : 1.0f;
    const float w = width * scale, h = height * scale;
    const int column = alignment % 3, row = alignment / 3;
    // Content may be wider than its rectangle: 140 units centred in 0 to 100 run from -20 to 120.
    const float x0 = column == 0 ? left : column == 1 ? (left + right - w) / 2 : right - w;
    const float y1 = row == 0 ? top : row == 1 ? (top + bottom + h) / 2 : bottom + h;
    return {x0, y1 - h, x0 + w, y1};
}

// Appends a node before its children and the children by index, so later entries are drawn on top.
// An inactive or nearly transparent node ends the walk for its whole subtree.
inline void Walk(const engine::Transform& node, const std::string& path, std::vector<Drawn>& out) {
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
                {path, WorldBox(*rect, width, height, static_cast<int>(text->alignment())), true, false, &object});
        }
        if (auto* image = node.GetComponent<engine::Image>(); image && image->color().a > 0.05f) {
            const engine::SpriteDef& sprite = engine::SpriteTable::Get(image->sprite());
            if (!image->sprite().empty() && !sprite.label.empty()) {
                // The label's size is an estimate, a share of the picture's box around its centre.
                // It is added before the picture of the same object, which Overlaps takes into
                // account.
                out.push_back({path + " (label '" + sprite.label + "')",
                               WorldBox(*rect, local.width * 0.85f, local.height * 0.45f, 4), true, false, &object});
            }
            const bool opaque = image->color().a > 0.99f && GroupAlpha(object) > 0.99f;
            if (opaque && sprite.shape != engine::SpriteShape::Hole) {
                out.push_back(
                    {path + " (picture)", WorldBox(*rect, local.width, local.height, 4), false, true, &object});
            }
        }
    }
    for (int i = 0; i < node.childCount(); ++i) {
        const engine::Transform* child = node.GetChild(i);
        Walk(*child, path + "/" + child->gameObject().name, out);
    }
}

// An object counts as its own ancestor, which keeps a picture from hiding the label it carries
// itself.
inline bool IsAncestor(const engine::GameObject* ancestor, const engine::GameObject* of) {
    for (const engine::Transform* t = &of->transform(); t; t = t->parent()) {
        if (&t->gameObject() == ancestor) return true;
    }
    return false;
}

/// Pairs of texts drawn over one another where nothing opaque between them hides the first.
inline std::vector<std::string> Overlaps(const engine::Transform& canvas) {
    std::vector<Drawn> drawn;
    Walk(canvas, canvas.gameObject().name, drawn);
    std::vector<std::string> found;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].text) continue;
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            if (!drawn[j].text || drawn[i].object == drawn[j].object) continue;
            if (!drawn[i].box.Overlaps(drawn[j].box, 1.0f)) continue;
            const Box overlap = drawn[i].box.Intersection(drawn[j].box);
            bool hidden = false;
            for (size_t k = i + 1; k < drawn.size() && !hidden; ++k) {
                if (!drawn[k].cover || IsAncestor(drawn[k].object, drawn[i].object)) continue;
                // Covers drawn after the second text no longer lie between the two, except that
                // text's own picture, which follows its label in the list. With text A at 0, label
                // B at 1 and picture B at 2, picture B may still hide A.
                if (k > j && drawn[k].object != drawn[j].object) break;
                // One cover has to contain the whole shared area; two that each hide half of it do
                // not count.
                hidden = drawn[k].box.Contains(overlap);
            }
            if (!hidden) found.push_back(drawn[i].path + "  <->  " + drawn[j].path);
        }
    }
    return found;
}

}  // namespace text_overlaps
