#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/CoroutineHandle.h"
#include "engine/core/Ref.h"
#include "game/meta/CountingText.h"

namespace engine {
class Behaviour;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class Tween;
}  // namespace engine

namespace game {

class ItemSpin;

/// What the two lucky wheels (the home popup and the level's panel) do alike: the turning
/// wheel under its pointer with its spin sound, the spin controls, the result waiting to be
/// taken once, the piece segments, and the won pieces flying into the piece panel. Each wheel
/// owns one and fills it from its editor fields when it wakes.
class LuckyWheel {
public:
    struct Parts {
        engine::Ref<engine::Transform> wheel;
        engine::Ref<engine::RectTransform> arrow;
        engine::Ref<engine::Button> spin;
        engine::Ref<engine::Button> spinAds;
        engine::Ref<engine::GameObject> result;
        engine::Ref<engine::GameObject> back;
        engine::Ref<engine::GameObject> x2;
        engine::Ref<engine::GameObject> noThanks;
        engine::Ref<engine::GameObject> pieceWeapon;
        engine::Ref<engine::Image> itemPuzzleWeapon;
        engine::Ref<engine::Transform> completePuzzleWeapon;
        engine::Ref<engine::Text> textPieceWeapon;
    };

    LuckyWheel() = default;
    LuckyWheel(const LuckyWheel&) = delete;
    LuckyWheel& operator=(const LuckyWheel&) = delete;
    ~LuckyWheel() { Stop(); }

    /// The parts; turns, waits and counts on real time when `realTime` (a paused level).
    void Attach(Parts parts, bool realTime);

    /// An opening: the wheel at rest at 0 degrees, no result, the controls working, the back
    /// control shown and the piece counter at 0.
    void Open();
    /// A closing: the turn, the spin sound and the counts stopped, a waiting result dropped.
    void Halt();

    /// A spin may start: the wheel is not turning and no result is on screen (its pieces may
    /// still be flying in).
    bool CanSpin() const;
    /// Starts a spin: back and result hidden, the spin sound, the controls locked, the turn of
    /// a drawn number of steps; `stopped` runs when it ends. False when no spin may start.
    bool Start(std::function<void()> stopped);
    /// The turn has ended: the controls work again. The segment under the pointer, or -1.
    int Stopped(const std::vector<engine::Ref<engine::RectTransform>>& segments);
    /// Stops the turn and the spin sound.
    void Stop();
    /// A click on a spin control: the click sound; true when a spin may start.
    bool ClickSpin() const;
    /// A spin paid by the rewarded video of `placement`: once it has played, the spin runs and
    /// the view is reported. Without the ad service nothing happens (logged for `owner`).
    static void SpinByVideo(const std::string& placement, const char* owner);
    void SetInteractable(bool interactable);
    /// The spin control (true) or the spin-by-video control.
    void ShowSpinControl(bool spin);
    bool spinning() const { return m_spinning; }
    /// The spin control is the one shown.
    bool spinShown() const;

    /// A result is on screen, to be taken once.
    void Offer() { m_pending = true; }
    /// Takes it: false when it was taken already (or the wheel closed meanwhile).
    bool Take();

    /// Draws a coin weapon for each piece segment and shows it; a segment left without one
    /// (no coin weapons) gives nothing. Returns the drawn entry indices.
    static std::vector<int> FillPieceSegments(const std::vector<engine::Ref<engine::RectTransform>>& segments);

    /// Begins taking `pieces` of `weapon`: the piece panel with the weapon shown over the
    /// result, the pieces added (saved) and their flight into the counter started on `host`.
    /// Nothing to give (an empty segment): the result makes way at once and it returns an
    /// empty handle.
    engine::CoroutineHandle CollectPieces(engine::Behaviour& host, int weapon, int pieces);
    /// The piece panel and the result go, and the back control comes back.
    void EndPieces();
    /// The piece counter counting to `value` of `total`.
    void CountPieces(int value, int total);
    CountingText& pieceDisplay() { return m_pieceDisplay; }

private:
    Parts m_parts;
    bool m_realTime = false;
    bool m_spinning = false;
    bool m_pending = false;
    engine::Ref<engine::GameObject> m_sound;
    engine::Ref<engine::Tween> m_turn;
    CountingText m_pieceDisplay;
};

}  // namespace game
