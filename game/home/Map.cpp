/*
 * Sets up one page of the world map: its title, the state of its checkpoints and the avatar's walk
 * to the current one. Init does this once, comparing the page with the current map, and hands the
 * avatar to MoveAvatar. The avatar's position lives in MainModel, so it carries over from one
 * set-up to the next.
 */
#include "game/home/Map.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainModel.h"
#include "game/home/Checkpoint.h"

namespace game {

namespace {

// Null in, null out, so callers can pass an unresolved reference's pointer straight through.
engine::RectTransform* RectOf(engine::Component* component) {
    return component ? component->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void Map::Fields(engine::FieldVisitor& v) {
    v.Field("checkpoints", checkpoints);
    v.Field("mapName", mapName);
    v.Field("map", map);
    v.Field("avatar", avatar);
}

void Map::OnDestroy() {
    // Stops a fade still running on the image when the page goes away.
    if (engine::Image* image = avatar.Get()) engine::Tweens::Kill(*image);
}

// Steps alternate 2, 3, 2, 3: index 3 gives 2 + 3 + 2 = 7, and index 8 gives 20, the whole page.
int Map::LevelsBefore(int index) {
    int levels = 0;
    for (int i = 0; i < index; ++i) levels += i % 2 == 0 ? 2 : 3;
    return levels;
}

void Map::Init(int currentMap, int checkpoint, int progress) {
    if (!firstInit) return;
    firstInit = false;
    if (engine::Text* name = mapName.Get()) name->SetText("WORLD " + std::to_string(map + 1));
    engine::Image* image = avatar.Get();
    // The avatar is hidden on other pages. Earlier ones are marked complete; later ones keep the
    // look they were built with.
    if (map != currentMap) {
        if (image) image->gameObject().SetActive(false);
        if (map < currentMap) SetCompleteMap();
        return;
    }
    // Starts from the stored position, so MoveAvatar has somewhere to come from.
    if (engine::RectTransform* rect = RectOf(image)) rect->SetAnchoredPosition(MainModel::avatarPos);
    for (int i = 0; i < static_cast<int>(checkpoints.size()); ++i) {
        Checkpoint* point = checkpoints[i].Get();
        if (!point) continue;
        if (i < checkpoint) {
            point->SetComplete();
        } else if (i == checkpoint) {
            const engine::RectTransform* rect = RectOf(point);
            const engine::Vector2 position = rect ? rect->anchoredPosition() : engine::Vector2{};
            MoveAvatar(position);
            point->SetCanSelect();
            // Progress counts from the start of the page: at checkpoint 3 a progress of 9 shows 9
            // - 7 = 2.
            point->SetTextProgress(std::to_string(progress - LevelsBefore(i)));
            currentCheckpoint = position;
        }
    }
}

void Map::SetCompleteMap() {
    for (const engine::Ref<Checkpoint>& point : checkpoints)
        if (Checkpoint* p = point.Get()) p->SetComplete();
}

void Map::MoveAvatar(engine::Vector2 pos) {
    engine::Image* image = avatar.Get();
    engine::RectTransform* rect = RectOf(image);
    if (!rect) return;
    const engine::Vector2 delta = rect->anchoredPosition() - pos;
    // Compares squared lengths, so a distance under 0.00001 units counts as already there.
    if (delta.x * delta.x + delta.y * delta.y < 1e-10f) return;
    engine::Tweens::Kill(*image);
    GameExtension::DOFade(*image, 0.0f, AVATAR_FADE_SECONDS)
        .SetDelay(AVATAR_MOVE_DELAY)
        .OnComplete([image = engine::Ref<engine::Image>(image), pos] {
            // The image is looked up again because it may be gone by the time the fade ends.
            engine::Image* shown = image.Get();
            engine::RectTransform* target = RectOf(shown);
            if (!target) return;
            target->SetAnchoredPosition({pos.x - AVATAR_OFFSET, pos.y});
            GameExtension::DOFade(*shown, 1.0f, AVATAR_FADE_SECONDS);
        });
    // Stored at once, not when the fade ends. For a checkpoint at x 300 the avatar ends at 200,
    // and the next set-up starts it at 250.
    MainModel::avatarPos = {pos.x - AVATAR_START_OFFSET, pos.y};
}

}  // namespace game
