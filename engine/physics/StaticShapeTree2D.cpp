#include "engine/physics/StaticShapeTree2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

namespace engine {

void StaticShapeTree2D::Changed(const b2Body& body) {
    // Before the tree is made it knows no bodies: which of them were static is not known.
    const bool wasStatic =
        m_proxies.contains(&body) || std::find(m_newStatics.begin(), m_newStatics.end(), &body) != m_newStatics.end();
    if (!m_kept || body.GetType() == b2_staticBody || wasStatic) m_revision = ++s_revisions;
    if (m_kept && body.GetType() == b2_staticBody && !wasStatic) m_newStatics.push_back(&body);
}

void StaticShapeTree2D::Touch(b2Body& body) {
    Changed(body);
    if (!m_kept) return;
    // The same body is often touched several times between two searches (shapes made one by
    // one, a body moved at every step); once in the list is enough. In a world searched seldom
    // the list is thinned out now and then, so it never holds more than each body once or twice.
    if (!m_touched.empty() && m_touched.back() == &body) return;
    m_touched.push_back(&body);
    if (m_touched.size() >= m_thinAt) {
        Thin();
        m_thinAt = std::max<size_t>(MIN_THIN_AT, m_touched.size() * 2);
    }
}

void StaticShapeTree2D::Thin() {
    std::sort(m_touched.begin(), m_touched.end());
    m_touched.erase(std::unique(m_touched.begin(), m_touched.end()), m_touched.end());
}

void StaticShapeTree2D::Forget(const b2Body& body) {
    Changed(body);
    std::erase(m_newStatics, &body);
    if (!m_kept) return;
    std::erase(m_touched, &body);
    Drop(body);
}

void StaticShapeTree2D::Clear() {
    for (auto& [body, ids] : m_proxies) {
        for (int32 id : ids) m_tree.DestroyProxy(id);
    }
    m_proxies.clear();
    m_touched.clear();
    m_thinAt = MIN_THIN_AT;
    m_kept = false;
    m_newStatics.clear();
    m_revision = ++s_revisions;
}

void StaticShapeTree2D::CatchUp(b2World& world) {
    if (!m_kept) {
        // The first search: every static body goes in now, and from here on the tree follows them.
        for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) Add(*body);
        m_kept = true;
        m_touched.clear();
        m_newStatics.clear();
        return;
    }
    m_newStatics.clear();
    if (m_touched.empty()) return;
    Thin();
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
