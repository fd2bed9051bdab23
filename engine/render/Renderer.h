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
/// view of any camera (OnBecameVisible / OnBecameInvisible). A derived class that overrides
/// OnEnable or OnDisable must call the base version.
class Renderer : public Component {
public:
    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    void SetSortingLayerName(std::string name) { m_sortingLayerName = std::move(name); }
    /// Position of the sorting layer in the list of layers.
    int sortingLayerIndex() const;
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    /// True while some camera saw it in the last drawn frame.
    bool isVisible() const { return m_visible; }

    /// The world area it covers.
    virtual Rect bounds() const = 0;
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

private:
    std::string m_sortingLayerName = "Default";
    int m_sortingOrder = 0;
    bool m_visible = false;
    uint64_t m_sequence = 0;
    std::vector<std::pair<std::string, float>> m_floats;
    std::vector<std::pair<std::string, Color>> m_colors;
};

}  // namespace engine
