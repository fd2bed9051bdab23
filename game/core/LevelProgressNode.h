#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// One node of the level progress strip: the node, the connection drawn before it (absent on
/// the first node), the level number and the icons of an ordinary and a boss level.
struct LevelProgressNode {
    engine::Ref<engine::GameObject> node;
    engine::Ref<engine::GameObject> progress;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Text> nodeText;
    engine::Ref<engine::GameObject> normalIcon;
    engine::Ref<engine::GameObject> bossIcon;

    void Fields(engine::FieldVisitor& v) {
        v.Field("node", node);
        v.Field("progress", progress);
        v.Field("fill", fill);
        v.Field("nodeText", nodeText);
        v.Field("normalIcon", normalIcon);
        v.Field("bossIcon", bossIcon);
    }
};

}  // namespace game
