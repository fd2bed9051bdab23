#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderContext.h"

namespace engine {

/// Base of everything drawn in the world (sprites, lines, world text, skeleton stand-ins).
/// Renderers draw by sorting layer, then order in layer, then farther (higher z) first. The
/// render module tells the components of a renderer's object when it comes into or goes out of
/// view of any camera (OnBecameVisible / OnBecameInvisible); it looks at the renderers of
/// objects that have such hooks only. A derived class that overrides OnEnable or OnDisable
/// must call the base version.
class Renderer : public Component {
public:
    ~Renderer() override;

    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    void SetSortingLayerName(std::string name) { m_sortingLayerName = std::move(name); }
    /// Position of the sorting layer in the list of layers.
    int sortingLayerIndex() const;
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    /// True while some camera saw it in the last drawn frame (for a renderer whose object has
    /// no visibility hooks: its area now against the cameras of the last drawn frame).
    bool isVisible() const;

    /// The world area it covers.
    virtual Rect bounds() const = 0;
    /// bounds(), kept while its Transform and what the bounds read stay as they were (for
    /// classes that report their changes; others work it out on every call).
    const Rect& worldBounds() const;
    /// Adds its drawing for one camera to the frame.
    virtual void Draw(RenderContext& context) const = 0;

    /// Named values read by the drawing (a material's properties): "_FillPhase" (0..1) blends
    /// the colour towards "_FillColor".
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name, Color fallback = Color::white()) const;

    /// Enabled renderers on active objects, in the order they were switched on.
    static std::vector<Renderer*> all();
    /// Order of switching on, for stable sorting.
    uint64_t enableSequence() const { return m_sequence; }
    /// Marks visibility as seen by the render module; tells the object's components on a change.
    void SetVisible(bool visible);

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// `color` blended towards "_FillColor" by "_FillPhase".
    Color ApplyFill(Color color) const;
    /// For a class whose bounds() reads only its Transform and fields whose changes it
    /// reports with BoundsChanged: worldBounds() may then keep the bounds.
    void KeepBounds() { m_keepBounds = true; }
    /// Something bounds() reads besides the Transform changed.
    void BoundsChanged() { m_boundsValid = false; }
    /// True while bounds() also reads something that changes without telling (a skeleton's
    /// pose): worldBounds() then works them out on every call, kept bounds or not.
    virtual bool BoundsMoveUntold() const { return false; }

private:
    friend class RenderModule;

    /// Switched-on renderers in the order they were switched on; a renderer switched off
    /// leaves nullptr until the render module compacts the list.
    static std::vector<Renderer*>& Enabled();
    /// Renderers whose objects have visibility hooks (a subset of Enabled, same rules).
    static std::vector<Renderer*>& Listening();
    /// Drops the entries of renderers switched off from both lists (not while they are walked).
    static void CompactLists();
    /// Whether some component of the object overrides OnBecameVisible or OnBecameInvisible.
    bool HasVisibilityHooks() const;
    void StartListening();
    void StopListening();

    /// Sorting layer by name (content/sprites.json "sortingLayers"); later layers draw on top.
    std::string m_sortingLayerName = "Default";
    /// Order within the layer; higher draws on top.
    int m_sortingOrder = 0;
    bool m_visible = false;
    uint64_t m_sequence = 0;
    int m_enabledIndex = -1;     // place in Enabled()
    int m_listeningIndex = -1;   // place in Listening()
    uint64_t m_enabledPass = 0;  // visibility passes the render module had made when switched on
    bool m_keepBounds = false;
    mutable bool m_boundsValid = false;
    mutable uint32_t m_boundsPlacement = 0;  // the Transform's placement revision of m_bounds
    mutable uint64_t m_boundsSprites = 0;    // the sprite table's revision of m_bounds
    mutable Rect m_bounds;
    std::vector<std::pair<std::string, float>> m_floats;
    std::vector<std::pair<std::string, Color>> m_colors;
};

}  // namespace engine
