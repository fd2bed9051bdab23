/*
 * Runs a frame from Render: cameras move, sources prepare, the draw list is filled, visibility
 * changes are told, and a backend, if set, gets the list. DrawCamera merges renderers and source
 * entries into one sorted list before it draws them. UpdateVisibility keeps what each camera sees
 * in m_views, which later answers visibility questions for renderers without hooks and gives new
 * listeners their starting state. Its hooks run last, once all changes are collected.
 */
#include "engine/render/RenderModule.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraConfiner2D.h"
#include "engine/render/DrawSource.h"
#include "engine/render/ImpulseListener.h"
#include "engine/render/ImpulseManager.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTable.h"
#include "engine/render/TextMesh.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

namespace {

// One thing to draw for a camera: either renderer is set, or source with the index of its entry.
struct Piece {
    int layer = 0;
    int order = 0;
    float depth = 0.0f;
    uint64_t sequence = 0;
    Renderer* renderer = nullptr;
    DrawSource* source = nullptr;
    int index = 0;
};

// Greater depth draws first, so at equal layer and order a piece at z = 5 is covered by one at z =
// 0. Sequence breaks the remaining ties.
bool DrawsBefore(const Piece& a, const Piece& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
}

// A view in which world units are screen pixels: overlays draw with it.
CameraView ScreenView() {
    CameraView v;
    v.screenWidth = std::max(Device::screenWidth, 1);
    v.screenHeight = std::max(Device::screenHeight, 1);
    // At 800 x 600 the centre is (400, 300) and the half height 300, so the view spans 0 to 600
    // vertically.
    v.position = {v.screenWidth * 0.5f, v.screenHeight * 0.5f, 0.0f};
    v.orthographicSize = v.screenHeight * 0.5f;
    return v;
}

bool InView(const Renderer& r, uint32_t mask, const Rect& seen) {
    int layer = r.gameObject().layer;
    // Layer 5 tests mask bit 32. A layer outside 0 to 31 has no bit, so the mask never hides it
    // and the shift stays in range.
    if (layer >= 0 && layer < 32 && (mask & (1u << layer)) == 0) return false;
    return r.worldBounds().Overlaps(seen);
}

}  // namespace

RenderModule& RenderModule::Instance() {
    static RenderModule instance;
    return instance;
}

RenderModule& RenderModule::Install() {
    RegisterComponents();
    RenderModule& module = Instance();
    Engine::AddModule(module);
    return module;
}

void RenderModule::RegisterComponents() {
    ComponentRegistry::Register<Camera>();
    ComponentRegistry::Register<SpriteRenderer>();
    ComponentRegistry::Register<LineRenderer>();
    ComponentRegistry::Register<TextMesh>();
    ComponentRegistry::Register<VirtualCamera>();
    ComponentRegistry::Register<CameraBrain>();
    ComponentRegistry::Register<CameraConfiner2D>();
    ComponentRegistry::Register<ImpulseSource>();
    ComponentRegistry::Register<ImpulseListener>();
}

const TextMetrics& RenderModule::textMetrics() {
    const TextMetrics* m = Instance().m_metrics;
    return m ? *m : TextMetrics::Estimate();
}

// Adding a source twice has no effect. The order of adding is also the order of preparing and of
// drawing overlays.
void RenderModule::AddSource(DrawSource& source) {
    if (std::find(m_sources.begin(), m_sources.end(), &source) == m_sources.end()) m_sources.push_back(&source);
}

void RenderModule::RemoveSource(DrawSource& source) { std::erase(m_sources, &source); }

void RenderModule::Render() {
    // Must come first: layout, drawing and visibility below all read the cameras where this leaves
    // them.
    CameraBrain::UpdateAll(Time::deltaTime, Time::unscaledDeltaTime);
    if (m_backend) {
        BuildFrame();
        m_backend->Present(m_frame);
        return;
    }
    // Nobody draws: sources still prepare (UI layout) and visibility is still told, but the
    // draw list waits until someone reads it.
    PrepareSources();
    m_frameStale = true;
    UpdateVisibility();
}

const DrawList& RenderModule::lastFrame() const {
    if (m_frameStale) {
        // Reading the frame is what makes it: the list is built on first read.
        auto& self = const_cast<RenderModule&>(*this);
        // Cleared before building, so a nested read of lastFrame does not start the build again.
        self.m_frameStale = false;
        self.DrawFrameList();
    }
    return m_frame;
}

void RenderModule::PrepareSources() {
    // A copy: a source may add or remove sources while it prepares.
    m_preparing.assign(m_sources.begin(), m_sources.end());
    for (DrawSource* source : m_preparing) source->PrepareFrame();
}

void RenderModule::BuildFrame() {
    PrepareSources();
    DrawFrameList();
    m_frameStale = false;
    UpdateVisibility();
}

void RenderModule::DrawFrameList() {
    Renderer::CompactLists();
    m_frame.Clear();
    m_frame.width = std::max(Device::screenWidth, 1);
    m_frame.height = std::max(Device::screenHeight, 1);
    m_frame.clearColor = Color::black();
    Camera::GetAllCameras(m_cameras);
    // Only the first camera sets the frame's clear colour. A later solid-colour camera adds a
    // full-screen rectangle over what is already drawn.
    for (size_t i = 0; i < m_cameras.size(); ++i) DrawCamera(*m_cameras[i], i == 0);
    RenderContext overlay{m_frame, ScreenView(), textMetrics()};
    // This walks m_sources itself, not a copy, so DrawOverlay must not add or remove sources.
    for (DrawSource* source : m_sources) source->DrawOverlay(overlay);
}

void RenderModule::DrawCamera(const Camera& camera, bool first) {
    CameraView view = camera.view();
    if (camera.clearFlags() == CameraClearFlags::SolidColor) {
        if (first)
            m_frame.clearColor = camera.backgroundColor();
        else
            m_frame.AddRect({0, 0, static_cast<float>(m_frame.width), static_cast<float>(m_frame.height)},
                            camera.backgroundColor());
    }
    Rect seen = view.WorldRect();
    uint32_t mask = camera.cullingMask();
    std::vector<Piece> pieces;
    // Drawing runs no game code, so the list stays as it is meanwhile.
    for (Renderer* r : Renderer::Enabled()) {
        if (!r || !InView(*r, mask, seen)) continue;
        pieces.push_back({r->sortingLayerIndex(), r->sortingOrder(), r->transform().position().z, r->enableSequence(),
                          r, nullptr, 0});
    }
    std::vector<DrawSource::Entry> entries;
    for (DrawSource* source : m_sources) {
        // The entries vector is shared by all sources; without the clear, earlier entries would be
        // added again under the wrong source.
        entries.clear();
        source->CollectForCamera(camera, entries);
        for (const DrawSource::Entry& e : entries) {
            // The highest sequence puts source entries after renderers of equal layer, order and
            // depth. Among themselves they tie, and the stable sort keeps them as collected.
            pieces.push_back({e.sortingLayer, e.sortingOrder, e.depth, UINT64_MAX, nullptr, source, e.index});
        }
    }
    std::stable_sort(pieces.begin(), pieces.end(), DrawsBefore);
    RenderContext context{m_frame, view, textMetrics()};
    for (const Piece& p : pieces) {
        if (p.renderer)
            p.renderer->Draw(context);
        else
            p.source->DrawEntry(p.index, context);
    }
}

// Tests the renderer's present bounds against the stored views, so it can have moved since the
// pass. With no views the answer is false.
bool RenderModule::InSomeView(const Renderer& renderer) const {
    for (const View& v : m_views) {
        if (InView(renderer, v.mask, v.seen)) return true;
    }
    return false;
}

bool RenderModule::SeenInLastFrame(const Renderer& renderer) const { return InSomeView(renderer); }

void RenderModule::FindListeners() {
    m_listenersAdded = GameObject::visibilityListenersAdded();
    std::vector<Renderer*>& listening = Renderer::Listening();
    // Old indices are reset before the list is emptied, or a renderer that no longer has hooks
    // would still count as listening.
    for (Renderer* r : listening) {
        if (r) r->m_listeningIndex = -1;
    }
    listening.clear();
    // In the order they were switched on, as the hooks are told.
    for (Renderer* r : Renderer::Enabled()) {
        if (!r || !r->HasVisibilityHooks()) continue;
        if (r->m_listeningIndex < 0 && !r->m_visible)
            r->m_visible = m_passes > r->m_enabledPass && InSomeView(*r);  // what it was not told before
        r->m_listeningIndex = static_cast<int>(listening.size());
        listening.push_back(r);
    }
}

void RenderModule::UpdateVisibility() {
    Renderer::CompactLists();
    // Has to run before m_views is cleared: FindListeners uses the previous pass's views to work
    // out what a new listener's state was, so that only a real change is told.
    if (GameObject::visibilityListenersAdded() != m_listenersAdded) FindListeners();
    m_views.clear();
    Camera::GetAllCameras(m_cameras);
    for (Camera* camera : m_cameras) m_views.push_back({camera->view().WorldRect(), camera->cullingMask()});
    m_visibility.clear();
    for (Renderer* r : Renderer::Listening()) {
        if (!r) continue;
        bool visible = InSomeView(*r);
        // Changes are only collected here. Hooks called inside this loop could alter the listening
        // list while it is being walked.
        if (visible != r->isVisible()) m_visibility.emplace_back(r->id(), visible);
    }
    // Counted before the hooks run: a renderer switched on by a hook then stores the new count and
    // is not taken as seen by this pass.
    ++m_passes;
    // By id: a hook may switch off or destroy other renderers.
    for (const auto& [id, visible] : m_visibility) {
        if (Object* object = Object::Resolve(id)) static_cast<Renderer*>(object)->SetVisible(visible);
    }
}

// The module is a static object that outlives the engine, so its state is emptied by hand. With
// the stale flag off, lastFrame returns the empty list without building one.
void RenderModule::Shutdown() {
    m_backend = nullptr;
    m_metrics = nullptr;
    m_sources.clear();
    m_frame = DrawList{};
    m_frameStale = false;
    m_views.clear();
    m_visibility.clear();
    ImpulseManager::Clear();
    ImpulseManager::ignoreTimeScale = false;
    SpriteTable::Clear();
    SortingLayers::Reset();
}

}  // namespace engine
