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

engine::RectTransform* RectOf(engine::Component* component) {
    return component ? component->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

engine::Vector2 CheckpointAt(engine::Component* point) {
    const engine::RectTransform* rect = RectOf(point);
    return rect ? rect->anchoredPosition() : engine::Vector2{};
}

}  // namespace

void Map::Fields(engine::FieldVisitor& v) {
    v.Field("checkpoints", checkpoints);
    v.Field("mapName", mapName);
    v.Field("map", map);
    v.Field("avatar", avatar);
}

void Map::OnDestroy() {
    if (engine::Image* image = avatar.Get()) engine::Tweens::Kill(*image);
}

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
    if (map != currentMap) {
        if (image) image->gameObject().SetActive(false);
        if (map < currentMap) SetCompleteMap();
        return;
    }
    if (engine::RectTransform* rect = RectOf(image)) {
        // The first time in a run there is nowhere to come from: the avatar stands at its place.
        const bool known = MainModel::avatarPos != MainModel::NO_AVATAR_POS;
        const engine::Vector2 point = checkpoint >= 0 && checkpoint < static_cast<int>(checkpoints.size())
                                          ? CheckpointAt(checkpoints[checkpoint].Get())
                                          : MainModel::avatarPos;
        rect->SetAnchoredPosition(known ? MainModel::avatarPos : Beside(point, AVATAR_OFFSET));
        if (image && !known) GameExtension::SetImageAlpha(*image, 1.0f);
    }
    for (int i = 0; i < static_cast<int>(checkpoints.size()); ++i) {
        Checkpoint* point = checkpoints[i].Get();
        if (!point) continue;
        if (i < checkpoint) {
            point->SetComplete();
        } else if (i == checkpoint) {
            const engine::Vector2 position = CheckpointAt(point);
            MoveAvatar(position);
            point->SetCanSelect();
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
    if (delta.x * delta.x + delta.y * delta.y < 1e-10f) return;
    engine::Tweens::Kill(*image);
    GameExtension::DOFade(*image, 0.0f, AVATAR_FADE_SECONDS)
        .SetDelay(AVATAR_MOVE_DELAY)
        .OnComplete([image = engine::Ref<engine::Image>(image), end = Beside(pos, AVATAR_OFFSET)] {
            engine::Image* shown = image.Get();
            engine::RectTransform* target = RectOf(shown);
            if (!target) return;
            target->SetAnchoredPosition(end);
            GameExtension::DOFade(*shown, 1.0f, AVATAR_FADE_SECONDS);
        });
    MainModel::avatarPos = Beside(pos, AVATAR_START_OFFSET);
}

engine::Vector2 Map::Beside(engine::Vector2 pos, float offset) const {
    const engine::RectTransform* page = gameObject().GetComponent<engine::RectTransform>();
    const engine::RectTransform* marker = RectOf(avatar.Get());
    if (!page || !marker) return {pos.x - offset, pos.y};
    // The left edge of the avatar would leave the page beyond the full offset: it goes right.
    const float left = page->rect().xMin() + marker->rect().width * 0.5f;
    return {pos.x - AVATAR_OFFSET >= left ? pos.x - offset : pos.x + offset, pos.y};
}

}  // namespace game
