#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/render/SpriteTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/frame/BoostOffer.h"
#include "game/frame/MainController.h"
#include "tests/game/core/LevelSceneFixture.h"

using namespace game;

namespace {

// A boss's boost offer as it hands it to the hub: an engine object that is also the record.
template <BoostOffer::Kind KIND>
struct Offer final : BoostOffer, engine::Object {
    Offer(int price, int ratio) {
        this->kind = KIND;
        this->price = price;
        this->ratio = ratio;
        this->active = true;
    }
};

struct Box {
    float x0, y0, x1, y1;
    bool Overlaps(const Box& o, float margin) const {
        return std::min(x1, o.x1) - std::max(x0, o.x0) > margin && std::min(y1, o.y1) - std::max(y0, o.y0) > margin;
    }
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
    const engine::GameObject* object = nullptr;
};

float GroupAlpha(const engine::GameObject& object) {
    float alpha = 1.0f;
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        if (auto* group = t->GetComponent<engine::CanvasGroup>()) alpha *= group->alpha();
    }
    return alpha;
}

Box WorldBox(const engine::RectTransform& rect, float width, float height, int alignment) {
    engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
    const float bottom = std::min(corners[0].y, corners[2].y), top = std::max(corners[0].y, corners[2].y);
    const engine::Rect local = rect.rect();
    const float scale = local.width > 0 ? (right - left) / local.width : 1.0f;
    const float w = width * scale, h = height * scale;
    const int column = alignment % 3, row = alignment / 3;
    const float x0 = column == 0 ? left : column == 1 ? (left + right - w) / 2 : right - w;
    const float y1 = row == 0 ? top : row == 1 ? (top + bottom + h) / 2 : bottom + h;
    return {x0, y1 - h, x0 + w, y1};
}

void Walk(const engine::Transform& node, const std::string& path, std::vector<Drawn>& out) {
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

bool IsAncestor(const engine::GameObject* ancestor, const engine::GameObject* of) {
    for (const engine::Transform* t = &of->transform(); t; t = t->parent()) {
        if (&t->gameObject() == ancestor) return true;
    }
    return false;
}

/// Pairs of texts drawn over one another where nothing opaque between them hides the first.
std::vector<std::string> Overlaps(const engine::Transform& canvas) {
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
                if (k > j && drawn[k].object != drawn[j].object) break;
                hidden = drawn[k].box.Contains(overlap);
            }
            if (!hidden) found.push_back(drawn[i].path + "  <->  " + drawn[j].path);
        }
    }
    return found;
}

class HudLayoutTest : public LevelSceneFixture {
protected:
    void TearDown() override {
        engine::Device::screenWidth = 1280;
        engine::Device::screenHeight = 720;
        LevelSceneFixture::TearDown();
    }

public:
    Offer<BoostOffer::Kind::Damage> damage{1500, 2};
    Offer<BoostOffer::Kind::Health> health{300, 2};
    const engine::Transform& Canvas() const { return *scene()->transform().Find("canvas"); }
    void Show(const std::string& path, bool shown) {
        scene()->transform().Find("canvas/" + path)->gameObject().SetActive(shown);
    }
};

}  // namespace

TEST_F(HudLayoutTest, NoTextIsDrawnOverAnotherInAnyHudStateOrPanel) {
    struct State {
        const char* what;
        std::function<void(HudLayoutTest&)> enter;
        std::function<void(HudLayoutTest&)> leave;
    };
    const State states[] = {
        {"in play, with large counts",
         [](HudLayoutTest&) {
             GameController::UpdateCoin(199999);
             MainController::UpdateHeart(96);
             GameController::PickupKey("door-1");
             GameController::updateTreasureKeyEvent.Invoke(3, std::nullopt, 1);
             GameController::UpdateSpinQuantityIngame(1, std::nullopt);
         },
         [](HudLayoutTest&) {}},
        {"a notice",
         [](HudLayoutTest&) { MainController::noticeEvent.Invoke("No Video ads are available at the moment"); },
         [](HudLayoutTest&) {}},
        {"a boss fight with its warning",
         [](HudLayoutTest&) {
             GameController::ActiveBoss(nullptr, false);
             GameController::UpdateProgressBossPower(1.0f);
             GameController::ActiveWarningBoss(true);
         },
         [](HudLayoutTest&) {}},
        {"the boss boost offer",
         [](HudLayoutTest& t) {
             GameController::ActiveBoss(nullptr, true);
             GameController::ActiveBoostItem(&t.damage);
             GameController::ActiveBoostItem(&t.health);
             for (const char* row : {"item-damage", "item-health"}) {
                 EXPECT_TRUE(
                     t.Canvas().Find(std::string("panel-boost-items/") + row)->gameObject().activeInHierarchy());
             }
         },
         [](HudLayoutTest& t) { t.Show("panel-boost-items", false); }},
        {"the pause panel", [](HudLayoutTest& t) { t.Show("panel-pause", true); },
         [](HudLayoutTest& t) { t.Show("panel-pause", false); }},
        {"the pause panel with its switches off",
         [](HudLayoutTest& t) {
             t.Show("panel-pause", true);
             for (const char* toggle : {"music", "sound", "vibration"})
                 t.Show(std::string("panel-pause/") + toggle + "/on", false);
         },
         [](HudLayoutTest& t) { t.Show("panel-pause", false); }},
        {"the revive offer", [](HudLayoutTest&) { GameController::reviveEvent.Invoke(10); },
         [](HudLayoutTest& t) { t.Show("panel-revive", false); }},
        {"the spin panel", [](HudLayoutTest& t) { t.Show("panel-spin", true); },
         [](HudLayoutTest& t) { t.Show("panel-spin", false); }},
    };
    for (const engine::Vector2 screen : {engine::Vector2{1280, 720}, engine::Vector2{960, 720}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
        engine::Device::screenWidth = static_cast<int>(screen.x);
        engine::Device::screenHeight = static_cast<int>(screen.y);
        ASSERT_TRUE(OpenLevel());
        harness.Step(0.6);
        {
            SCOPED_TRACE("the map banner in place");
            for (const std::string& pair : Overlaps(Canvas())) ADD_FAILURE() << "drawn over each other: " << pair;
        }
        harness.Step(2.5);  // the banner has left; the states below are taken at rest
        for (const State& state : states) {
            SCOPED_TRACE(state.what);
            state.enter(*this);
            harness.Step(0.6);
            for (const std::string& pair : Overlaps(Canvas())) ADD_FAILURE() << "drawn over each other: " << pair;
            state.leave(*this);
        }
        engine::SceneLoader::LoadSceneNow("Level");
    }
}

TEST_F(HudLayoutTest, TheCheckSeesALabelDrawnOverAnother) {
    ASSERT_TRUE(OpenLevel());
    Show("panel-pause", true);
    ASSERT_TRUE(Overlaps(Canvas()).empty());
    // The skip button as it was: a sprite with its own "AD" label under the button's text.
    scene()->transform().Find("canvas/panel-pause/button-skip")->GetComponent<engine::Image>()->SetSprite("button-ads");
    harness.Frames(1);
    const std::vector<std::string> found = Overlaps(Canvas());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("button-skip (label 'AD')"), std::string::npos) << found[0];
    EXPECT_NE(found[0].find("button-skip/label"), std::string::npos) << found[0];
}
