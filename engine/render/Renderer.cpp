#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SortingLayers.h"

namespace engine {

namespace {

struct Registry {
    std::vector<Ref<Renderer>> renderers;
    uint64_t nextSequence = 1;
};

Registry& R() {
    static Registry registry;
    return registry;
}

}  // namespace

int Renderer::sortingLayerIndex() const { return SortingLayers::IndexOf(m_sortingLayerName); }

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

Color Renderer::ApplyFill(Color color) const {
    float phase = GetFloat("_FillPhase", 0.0f);
    if (phase <= 0.0f) return color;
    Color fill = GetColor("_FillColor", Color::white());
    Color mixed = Color::Lerp(color, fill, phase);
    mixed.a = color.a;
    return mixed;
}

void Renderer::Fields(FieldVisitor& v) {
    v.Field("m_sortingLayerName", m_sortingLayerName);
    v.Field("m_sortingOrder", m_sortingOrder);
}

void Renderer::OnEnable() {
    m_sequence = R().nextSequence++;
    R().renderers.push_back(this);
}

void Renderer::OnDisable() {
    std::erase_if(R().renderers, [this](const Ref<Renderer>& r) { return r.Get() == this || !r; });
    // Switching the renderer itself off hides it; an object going away says nothing more.
    if (m_visible && gameObject().activeInHierarchy() && !gameObject().isPendingDestroy()) SetVisible(false);
    m_visible = false;
}

void Renderer::SetVisible(bool visible) {
    if (visible == m_visible) return;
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
    out.reserve(R().renderers.size());
    for (const Ref<Renderer>& ref : R().renderers) {
        if (Renderer* r = ref.Get()) out.push_back(r);
    }
    return out;
}

}  // namespace engine
