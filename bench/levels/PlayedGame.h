#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <string>

#include "engine/testing/Harness.h"

namespace engine {
class GameObject;
}

namespace bench_levels {

/// The game as the executable runs it headless (`game --headless --replay`), in this process:
/// the UI, input, render (no backend, as headless), physics and audio modules installed as the
/// executable installs them, the shipped content and the game's services on their stand-ins,
/// the start from the loading scene with the level's place in the list stored as the last one
/// finished, and the level's written playthrough replayed at the game's fixed 1/60 s frames.
/// Frame 0 is the first frame of the run, as in the playthrough file.
class PlayedGame {
public:
    /// The game's frame length in scripted runs.
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    explicit PlayedGame(const std::string& level);
    /// A playthrough that starts on the home screen (an auto-fire world's): `playthrough` names
    /// content/levels/level-PLAYTHROUGH.play.json, the data folder holds `mapLevel` as the map
    /// level reached, and the game opens on the home screen.
    PlayedGame(const std::string& playthrough, int mapLevel);
    ~PlayedGame();
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    /// False (with the reason in error()) when the content, the level or its playthrough is missing.
    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }
    /// Number of the next frame.
    int frame() const { return m_frame; }
    /// Length of the playthrough in frames.
    int length() const { return m_length; }
    /// Runs the next frame: the UI presses the playthrough makes before it (as the executable
    /// does), then one engine frame.
    void Frame();
    /// Runs the presses due before the next frame; Tick then runs the frame itself.
    void PressesBeforeFrame();
    void Tick();
    /// Runs frames until `frame` is the next one.
    void RunTo(int frame);

    b2World& world() const;
    /// Physics steps taken so far.
    uint64_t physicsSteps() const;
    /// The player of the level, or nullptr outside a level.
    engine::GameObject* player() const;
    /// The object levels are made under, or nullptr outside a level.
    engine::GameObject* levelRoot() const;

private:
    void Boot(const std::string& level);
    void Start(const std::string& playthrough, int mapLevel);

    std::unique_ptr<engine::Harness> m_harness;
    std::string m_dataDir;
    std::string m_error;
    int m_frame = 0;
    int m_length = 0;
    bool m_fromHome = false;
};

}  // namespace bench_levels
