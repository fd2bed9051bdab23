#include "engine/physics/StaticShapeTree2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

namespace engine {

void StaticShapeTree2D::Touch(b2Body& body) {
    // The same body is often touched several times between two searches (shapes made one by
    // one); once in the list is enough.
    if (m_touched.empty() || m_touched.back() != &body) m_touched.push_back(&body);
}

void StaticShapeTree2D::Forget(const b2Body& body) {
    std::erase(m_touched, &body);
    Drop(body);
}

void StaticShapeTree2D::Clear() {
    for (auto& [body, ids] : m_proxies) {
        for (int32 id : ids) m_tree.DestroyProxy(id);
    }
    m_proxies.clear();
    m_touched.clear();
}

size_t StaticShapeTree2D::size() {
    CatchUp();
    size_t count = 0;
    for (const auto& [body, ids] : m_proxies) count += ids.size();
    return count;
}

void StaticShapeTree2D::CatchUp() {
    if (m_touched.empty()) return;
    std::sort(m_touched.begin(), m_touched.end());
    m_touched.erase(std::unique(m_touched.begin(), m_touched.end()), m_touched.end());
    for (b2Body* body : m_touched) {
        Drop(*body);
        Add(*body);
    }
    m_touched.clear();
}

void StaticShapeTree2D::Drop(const b2Body& body) {
    auto it = m_proxies.find(&body);
    if (it == m_proxies.end()) return;
    for (int32 id : it->second) m_tree.DestroyProxy(id);
    m_proxies.erase(it);
}

void StaticShapeTree2D::Add(b2Body& body) {
    // A switched-off body has no shapes in Box2D's broad phase either.
    if (body.GetType() != b2_staticBody || !body.IsEnabled() || !body.GetFixtureList()) return;
    std::vector<int32>& ids = m_proxies[&body];
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            // The box Box2D keeps for the shape, as its last sync left it.
            const int32 id = m_tree.CreateProxy(f->GetAABB(child), nullptr);
            if (m_entries.size() <= static_cast<size_t>(id)) m_entries.resize(static_cast<size_t>(id) + 1);
            m_entries[static_cast<size_t>(id)] = {f, child};
            ids.push_back(id);
        }
    }
}

}  // namespace engine
