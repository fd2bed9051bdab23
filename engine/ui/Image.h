#pragma once

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/render/SkeletonPainter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

/// How an image fills its rectangle.
enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
inline EnumNameTable EnumNamesOf(ImageType) {
    static constexpr EnumName names[] = {{"Simple", ImageType::Simple},
                                         {"Sliced", ImageType::Sliced},
                                         {"Tiled", ImageType::Tiled},
                                         {"Filled", ImageType::Filled}};
    return {names};
}
/// How a Filled image shows its fill amount.
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
inline EnumNameTable EnumNamesOf(FillMethod) {
    static constexpr EnumName names[] = {{"Horizontal", FillMethod::Horizontal},
                                         {"Vertical", FillMethod::Vertical},
                                         {"Radial90", FillMethod::Radial90},
                                         {"Radial180", FillMethod::Radial180},
                                         {"Radial360", FillMethod::Radial360}};
    return {names};
}

/// A UI picture: a named placeholder sprite (or a plain rectangle of its colour) filling the
/// element's rectangle. A Filled image shows only `fillAmount` of itself: a bar from one side
/// (Horizontal: origin 0 left, 1 right; Vertical: 0 bottom, 1 top) or a pie swept from an edge
/// or corner (Radial90 from corner 0 bottom-left .. 3 bottom-right; Radial180 from edge
/// 0 bottom, 1 left, 2 top, 3 right; Radial360 from 0 bottom, 1 right, 2 top, 3 left),
/// clockwise unless told otherwise.
///
/// On an object with a UI skeleton (SkeletonGraphic) that shows an attachment the sprite table
/// knows, it draws the posed skeleton instead, fitted into its rectangle by the setup pose (at
/// most PIXELS_PER_UNIT UI units per skeleton unit) and centred in it; its sprite stands in
/// for a skeleton with nothing to show. The skeleton keeps its own colours: the image's colour
/// only fades it by its alpha (state tints and canvas groups apply as to any graphic).
class Image final : public Graphic {
    ENGINE_COMPONENT(Image)

    const std::string& sprite() const { return m_sprite; }
    void SetSprite(std::string name) {
        if (name == m_sprite) return;
        m_sprite = std::move(name);
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Content);
    }
    ImageType type() const { return m_type; }
    void SetType(ImageType type) { m_type = type; }
    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    float fillAmount() const { return m_fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve) { m_preserveAspect = preserve; }
    /// Sizes the rectangle to the sprite's native size (nothing without a sprite).
    void SetNativeSize();

    /// The filled part in local units (the whole rectangle unless Filled).
    std::vector<Vector2> FillPolygon() const;

    float preferredWidth() const override;
    float preferredHeight() const override;
    void Paint(const GraphicPaint& paint) const override;
    void Fields(FieldVisitor& v) override;

private:
    Rect DrawRect() const;
    /// Draws the object's UI skeleton; false when there is none to draw.
    bool PaintSkeleton(const GraphicPaint& paint) const;

    /// Name of the sprite in the sprite table ("" draws a plain rectangle of the colour).
    std::string m_sprite;
    /// How the sprite fills the rectangle (Simple, Sliced, Tiled, Filled).
    ImageType m_type = ImageType::Simple;
    /// How a Filled image shows its fill amount.
    FillMethod m_fillMethod = FillMethod::Radial360;
    /// Part shown of a Filled image, 0..1.
    float m_fillAmount = 1.0f;
    /// Side or corner the fill starts from (0..3, see the class comment).
    int m_fillOrigin = 0;
    /// A radial fill sweeps clockwise.
    bool m_fillClockwise = true;
    /// Keeps the sprite's native aspect ratio inside the rectangle.
    bool m_preserveAspect = false;
    mutable SkeletonPainter m_skeletonPainter;
};

}  // namespace engine
