#pragma once

namespace engine {
class Scene;
}

namespace app {

/// The engine's sample scene, shown until the game's scenes are in place: a fixed camera (a
/// virtual camera through the brain) 9 units high, a ground strip along the bottom, a door,
/// moving player / monster / coin / bullet placeholders, and an overlay HUD with a label, a
/// button ("canvas/hud/button-press", key Return) and a quit button (key Escape). The
/// screenshot test relies on the ground (16 x 1 at (0, -4)), the door ((6, -2.4)) and the
/// button (240 x 90, 30 units in from the top-right corner; the HUD is laid out for 1280 x 720
/// and scales with the screen height) staying where they are.
class SampleScene {
public:
    static constexpr float VIEW_HALF_HEIGHT = 4.5f;
    static void Build(engine::Scene& scene);
};

}  // namespace app
