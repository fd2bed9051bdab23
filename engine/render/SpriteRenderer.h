#pragma once

#include <cstdint>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkeletonPainter.h"
#include "engine/render/SpriteDef.h"

namespace engine {

/// How a sprite fills its drawn size: stretched (Simple), stretched keeping its border
/// (Sliced), or repeated at its native size (Tiled, which shows the tile seams).
enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };
inline EnumNameTable EnumNamesOf(SpriteDrawMode) {
    static constexpr EnumName names[] = {
        {"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}, {"Tiled", SpriteDrawMode::Tiled}};
    return {names};
}

/// Draws a named placeholder sprite (content/sprites.json) centred on its object, scaled and
/// turned with it. The drawn size is `size` when set, else the sprite's native size.
///
/// On an object with a skeleton (SkeletonAnimation) it draws the skeleton instead — each slot's
/// attachment at its bone, posed by the running animations, mirrored by the skeleton's own
/// flip rather than by flipX — while the skeleton is visible and shows an attachment the
/// sprite table knows; the sprite is the stand-in for a skeleton with nothing to show. The
/// skeleton keeps its own colours: of this renderer's colour only the alpha fades it, while
/// the hit flash ("_FillPhase") reaches it whole. Its bounds take in the posed attachments.
class SpriteRenderer final : public Renderer {
    ENGINE_COMPONENT(SpriteRenderer)

    SpriteRenderer() { KeepBounds(); }

    const std::string& sprite() const { return m_sprite; }
    /// Sprite by name; empty draws nothing.
    void SetSprite(std::string name) {
        m_sprite = std::move(name);
        m_def = nullptr;
        BoundsChanged();
    }
    /// Multiplies the sprite's colour; its alpha fades the whole sprite.
    Color color() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    using Renderer::SetColor;
    /// Drawn size in local world units; zero means the sprite's native size.
    Vector2 size() const;
    void SetSize(Vector2 size) {
        m_size = size;
        BoundsChanged();
    }
    bool flipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    bool flipY() const { return m_flipY; }
    void SetFlipY(bool flip) { m_flipY = flip; }
    SpriteDrawMode drawMode() const { return m_drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { m_drawMode = mode; }

    Rect bounds() const override;
    void Draw(RenderContext& context) const override;
    void Fields(FieldVisitor& v) override;

protected:
    bool BoundsMoveUntold() const override;

private:
    /// The sprite's entry in the table, kept while the table stays the same.
    const SpriteDef& Def() const;
    /// The skeleton on the object when it is what this draws, else nullptr.
    const Skeleton* DrawnSkeleton() const;
    Rect SpriteBounds() const;

    /// Name of the sprite in the sprite table ("" draws nothing).
    std::string m_sprite;
    mutable const SpriteDef* m_def = nullptr;
    mutable uint64_t m_defRevision = 0;
    /// Tint multiplied into the sprite (0..1 per channel; alpha fades it).
    Color m_color = Color::white();
    /// Drawn size in local world units (zero: the sprite's native size).
    Vector2 m_size;
    /// Mirrors the sprite left to right (not a skeleton drawn instead).
    bool m_flipX = false;
    /// Mirrors the sprite top to bottom.
    bool m_flipY = false;
    /// How the sprite fills its drawn size (Simple, Sliced, Tiled).
    SpriteDrawMode m_drawMode = SpriteDrawMode::Simple;
    mutable SkeletonPainter m_skeletonPainter;
};

}  // namespace engine
