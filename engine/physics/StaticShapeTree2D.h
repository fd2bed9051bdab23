#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

/// A broad-phase tree of the shapes on static bodies alone, kept beside Box2D's own tree (which
/// holds every shape). A query that can only meet static shapes walks this one and never meets
/// the moving crowd. The world tells it which static bodies changed (shapes made or gone, body
/// moved, switched on or off, its type changed); the tree catches up before the next search.
/// Until the first search it keeps nothing: a world never searched this way pays for nothing.
class StaticShapeTree2D {
public:
    /// One shape of a static body: a fixture and which of its children.
    struct Entry {
        const b2Fixture* fixture = nullptr;
        int32 child = 0;
    };

    /// The body's shapes, pose, type or enabled flag changed (or may have): it is looked at
    /// again before the next search.
    void Touch(b2Body& body);
    /// The body is about to be destroyed: its shapes leave the tree.
    void Forget(const b2Body& body);
    /// Empties the tree (the world went away).
    void Clear();

    /// Moves whenever the static shapes may have changed: a body touched or forgotten that is
    /// static, or was when the tree last caught up, or became static since (any body while the
    /// tree keeps nothing yet), the tree emptied. Values are unique across trees: an equal value
    /// means the same tree with the same static shapes, where they were. Makes the tree at the
    /// first call, so that from there on only changes to static bodies move it.
    uint64_t Revision(b2World& world) {
        if (!m_kept || m_newStatics.size() > MOST_NEW_STATICS) CatchUp(world);
        return m_revision;
    }
    /// The revision as it stands.
    uint64_t revision() const { return m_revision; }

    /// Visits the shapes of `world` whose box overlaps `box`; `visit(entry, box)` returns false
    /// to stop.
    template <class Visit>
    void Query(b2World& world, const b2AABB& box, Visit&& visit) {
        CatchUp(world);
        Walker<Visit> walker{*this, visit};
        m_tree.Query(&walker, box);
    }

private:
    template <class Visit>
    struct Walker {
        StaticShapeTree2D& tree;
        Visit& visit;
        bool QueryCallback(int32 id) {
            return visit(tree.m_entries[static_cast<size_t>(id)], tree.m_tree.GetFatAABB(id));
        }
    };

    void CatchUp(b2World& world);
    /// Leaves each touched body in the list once.
    void Thin();
    void Drop(const b2Body& body);
    void Add(b2Body& body);

    b2DynamicTree m_tree;
    std::vector<Entry> m_entries;  // by tree proxy id
    std::unordered_map<const b2Body*, std::vector<int32>> m_proxies;
    std::vector<b2Body*> m_touched;
    bool m_kept = false;  // searched since the world was made: the tree follows the bodies
    static inline uint64_t s_revisions = 0;
    uint64_t m_revision = ++s_revisions;
    /// Bodies made static (or given shapes while static) since the tree last caught up.
    std::vector<const b2Body*> m_newStatics;
    static constexpr size_t MOST_NEW_STATICS = 32;
    /// A change to this body may change the static shapes: the revision moves.
    void Changed(const b2Body& body);
    static constexpr size_t MIN_THIN_AT = 64;
    size_t m_thinAt = MIN_THIN_AT;  // the list is thinned out when it grows this long
};

}  // namespace engine
