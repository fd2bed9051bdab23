/*
 * Keeps the lists of enabled and of listening renderers, tells components when their object comes
 * into or leaves view, and caches world bounds. A renderer remembers its index in each list, so
 * leaving only writes a null there and counts a hole; CompactLists later removes the holes and
 * renumbers. Code that walks these lists must therefore skip nulls. Renderers with hooks store
 * their visibility, while the others work it out when asked.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/HookProbe.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteTable.h"

namespace engine {

namespace {

uint64_t g_nextSequence = 1;
size_t g_enabledHoles = 0;
size_t g_listeningHoles = 0;

// Drops the entries left by renderers switched off, renumbering the rest.
void Compact(std::vector<Renderer*>& list, int Renderer::*index) {
    std::erase(list, nullptr);
    // Removing nulls shifts the later entries, so their stored indices must follow, or a renderer
    // would clear another one's slot when it leaves.
    for (size_t i = 0; i < list.size(); ++i) list[i]->*index = static_cast<int>(i);
}

}  // namespace

std::vector<Renderer*>& Renderer::Enabled() {
    static std::vector<Renderer*> enabled;
    return enabled;
}

std::vector<Renderer*>& Renderer::Listening() {
    static std::vector<Renderer*> listening;
    return listening;
}

Renderer::~Renderer() {
    // Normally gone at OnDisable already; a scene torn down without hooks leaves no entry behind.
    if (m_enabledIndex >= 0) {
        Enabled()[static_cast<size_t>(m_enabledIndex)] = nullptr;
        ++g_enabledHoles;
    }
    StopListening();
}

int Renderer::sortingLayerIndex() const { return SortingLayers::IndexOf(m_sortingLayerName); }

// Overwrites the value of a known name, so a name appears once and GetFloat can stop at the first
// match.
void Renderer::SetFloat(std::string_view name, float value) {
    for (auto& [key, v] : m_floats) {
        if (key == name) {
            v = value;
            return;
        }
    }
    m_floats.emplace_back(std::string(name), value);
}

float Renderer::GetFloat(std::string_view name, float fallback) const {
    for (const auto& [key, v] : m_floats) {
        if (key == name) return v;
    }
    return fallback;
}

void Renderer::SetColor(std::string_view name, Color value) {
    for (auto& [key, v] : m_colors) {
        if (key == name) {
            v = value;
            return;
        }
    }
    m_colors.emplace_back(std::string(name), value);
}

Color Renderer::GetColor(std::string_view name, Color fallback) const {
    for (const auto& [key, v] : m_colors) {
        if (key == name) return v;
    }
    return fallback;
}

// Mixes towards the fill colour by the phase: black with a white fill and phase 0.25 becomes a
// quarter-bright grey. Without a phase set the colour is unchanged.
Color Renderer::ApplyFill(Color color) const {
    float phase = GetFloat("_FillPhase", 0.0f);
    if (phase <= 0.0f) return color;
    Color fill = GetColor("_FillColor", Color::white());
    Color mixed = Color::Lerp(color, fill, phase);
    // The fill changes only the colour; transparency stays that of the input.
    mixed.a = color.a;
    return mixed;
}

// The named floats and colours are not visited here.
void Renderer::Fields(FieldVisitor& v) {
    v.Field("m_sortingLayerName", m_sortingLayerName);
    v.Field("m_sortingOrder", m_sortingOrder);
}

void Renderer::OnEnable() {
    // A new number at each enabling puts a renderer switched off and on again above its equals.
    m_sequence = g_nextSequence++;
    std::vector<Renderer*>& enabled = Enabled();
    // Without a render module nobody compacts the list: keep it from growing.
    if (g_enabledHoles * 2 > enabled.size()) CompactLists();
    // Read after the possible compaction, which changes the list's size. With 10 entries, 6 holes
    // trigger it and 5 do not.
    m_enabledIndex = static_cast<int>(enabled.size());
    enabled.push_back(this);
    // Until the pass count rises above this value, no visibility pass has looked at the renderer.
    m_enabledPass = RenderModule::Instance().visibilityPasses();
    m_boundsValid = false;
    if (HasVisibilityHooks()) StartListening();
}

void Renderer::OnDisable() {
    if (m_enabledIndex >= 0) {
        Enabled()[static_cast<size_t>(m_enabledIndex)] = nullptr;
        m_enabledIndex = -1;
        ++g_enabledHoles;
    }
    StopListening();
    // Switching the renderer itself off hides it; an object going away says nothing more.
    if (m_visible && gameObject().activeInHierarchy() && !gameObject().isPendingDestroy()) SetVisible(false);
    // Also covers the case where no hook was told, so the next enabling starts from hidden.
    m_visible = false;
}

void Renderer::SetVisible(bool visible) {
    if (visible == m_visible) return;
    // Set before the hooks run, so a hook that asks isVisible gets the new state and a repeated
    // call with the same value ends at once.
    m_visible = visible;
    // By id: a hook may destroy its neighbours.
    std::vector<ObjectId> ids;
    for (Component* c : gameObject().GetAllComponents()) ids.push_back(c->id());
    for (ObjectId id : ids) {
        auto* c = static_cast<Component*>(Object::Resolve(id));  // ids of components
        if (!c) continue;
        if (visible)
            c->OnBecameVisible();
        else
            c->OnBecameInvisible();
    }
}

std::vector<Renderer*> Renderer::all() {
    std::vector<Renderer*> out;
    out.reserve(Enabled().size());
    for (Renderer* r : Enabled()) {
        if (r) out.push_back(r);
    }
    return out;
}

bool Renderer::isVisible() const {
    // A listener's flag is kept up to date by UpdateVisibility, and a disabled renderer's is
    // false. Any other renderer is tested against the last views below.
    if (m_listeningIndex >= 0 || m_enabledIndex < 0) return m_visible;
    const RenderModule& module = RenderModule::Instance();
    // Switched on after the last drawn frame: no camera has looked at it yet.
    if (module.visibilityPasses() <= m_enabledPass) return false;
    return module.SeenInLastFrame(*this);
}

// Reuses the cached rectangle only while keeping is allowed and neither the transform's placement
// nor the sprite table has a new revision. The reference points at the cache, so a later call can
// change its contents.
const Rect& Renderer::worldBounds() const {
    const Transform& t = transform();
    if (!m_keepBounds || !m_boundsValid || BoundsMoveUntold() || m_boundsPlacement != t.placementRevision() ||
        m_boundsSprites != SpriteTable::revision()) {
        m_bounds = bounds();
        m_boundsPlacement = t.placementRevision();
        m_boundsSprites = SpriteTable::revision();
        m_boundsValid = true;
    }
    return m_bounds;
}

// One component on the object that overrides either hook is enough. This walks all components, so
// the result is kept as membership of the listening list.
bool Renderer::HasVisibilityHooks() const {
    for (Component* c : gameObject().GetAllComponents()) {
        if (HookProbe::Overrides(*c, &Component::OnBecameVisible) ||
            HookProbe::Overrides(*c, &Component::OnBecameInvisible))
            return true;
    }
    return false;
}

// Moves entries, so it must not be called while either list is being walked.
void Renderer::CompactLists() {
    if (g_enabledHoles > 0) Compact(Enabled(), &Renderer::m_enabledIndex);
    if (g_listeningHoles > 0) Compact(Listening(), &Renderer::m_listeningIndex);
    g_enabledHoles = 0;
    g_listeningHoles = 0;
}

void Renderer::StartListening() {
    if (m_listeningIndex >= 0) return;
    std::vector<Renderer*>& listening = Listening();
    if (g_listeningHoles * 2 > listening.size()) CompactLists();
    m_listeningIndex = static_cast<int>(listening.size());
    listening.push_back(this);
}

// Does nothing when not listening, so the destructor can call it again after OnDisable.
void Renderer::StopListening() {
    if (m_listeningIndex < 0) return;
    Listening()[static_cast<size_t>(m_listeningIndex)] = nullptr;
    m_listeningIndex = -1;
    ++g_listeningHoles;
}

}  // namespace engine
