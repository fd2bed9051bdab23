#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Checkpoint;

/// A world-map page of 20 levels along eight checkpoints, with the player's avatar standing
/// next to the current checkpoint on the current page: left of it, or right of it where the
/// left would leave the page. The first time in a run the avatar stands there at once; later
/// set-ups bring it in from half the way.
class Map : public engine::Behaviour {
    ENGINE_COMPONENT(Map)

public:
    /// The avatar fades out, moves and fades in again after this delay.
    static constexpr float AVATAR_MOVE_DELAY = 1.0f;
    static constexpr float AVATAR_FADE_SECONDS = 0.5f;
    /// The avatar stands this far beside its checkpoint; the next set-up starts it at half.
    static constexpr float AVATAR_OFFSET = 100.0f;
    static constexpr float AVATAR_START_OFFSET = 50.0f;

    /// The page's checkpoints, first to last.
    std::vector<engine::Ref<Checkpoint>> checkpoints;
    /// The page's title ("WORLD " and the world's number).
    engine::Ref<engine::Text> mapName;
    /// The page's world, from 0.
    int map = 0;
    /// The player's avatar standing beside the current checkpoint.
    engine::Ref<engine::Image> avatar;
    bool firstInit = true;
    engine::Vector2 currentCheckpoint;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    /// Sets the page up for the current page, checkpoint and progress; only the first call acts.
    void Init(int currentMap, int checkpoint, int progress);
    void SetCompleteMap();
    void MoveAvatar(engine::Vector2 pos);
    /// Where the avatar stands for a checkpoint at `pos`, `offset` units beside it, inside the page.
    engine::Vector2 Beside(engine::Vector2 pos, float offset) const;
    engine::Vector2 GetCheckPoint() const { return currentCheckpoint; }

    /// The levels on a page before checkpoint `index`: 2 after each even index, 3 after each odd.
    static int LevelsBefore(int index);
};

}  // namespace game
