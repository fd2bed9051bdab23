/*
 * Turns a component, or an object given by its Transform, into a polygon of world points. For each
 * component tried, the installed resolver goes first; if there is none, or it declines or gives
 * fewer than three points, the component's fields are searched for points, a size or a radius, in
 * that order. An outline found in the fields is local and passes through the component's
 * transform.
 */
#include "engine/render/ConfinerShape.h"

#include <cmath>
#include <string>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

ConfinerShape::Resolver& TheResolver() {
    static ConfinerShape::Resolver resolver;
    return resolver;
}

const FieldValue* FindEither(const FieldMap& fields, std::string_view a, std::string_view b) {
    // The m_ spelling wins when both are present.
    if (const FieldValue* v = FieldValue::Find(fields, a)) return v;
    return FieldValue::Find(fields, b);
}

// Local outline from listed fields; false when none describes a shape.
bool LocalOutline(const FieldMap& fields, std::vector<Vector2>& out) {
    Vector2 offset;
    if (const FieldValue* o = FindEither(fields, "m_offset", "offset")) {
        if (const Vector2* v = o->As<Vector2>()) offset = *v;
    }
    if (const FieldValue* p = FindEither(fields, "m_points", "points")) {
        if (const FieldValue::List* list = p->As<FieldValue::List>()) {
            for (const FieldValue& item : *list) {
                if (const Vector2* v = item.As<Vector2>()) out.push_back(*v + offset);
            }
            if (out.size() >= 3) return true;
            // Entries that are not Vector2 were skipped, so too few may remain; the partial list
            // is cleared before the size and radius are tried.
            out.clear();
        }
    }
    if (const FieldValue* s = FindEither(fields, "m_size", "size")) {
        if (const Vector2* v = s->As<Vector2>()) {
            Vector2 h = *v * 0.5f;
            // Counterclockwise from the bottom left: size (4, 2) at offset (1, 0) gives (-1, -1),
            // (3, -1), (3, 1), (-1, 1).
            out = {offset + Vector2{-h.x, -h.y}, offset + Vector2{h.x, -h.y}, offset + h, offset + Vector2{-h.x, h.y}};
            return v->x > 0.0f && v->y > 0.0f;
        }
    }
    if (const FieldValue* r = FindEither(fields, "m_radius", "radius")) {
        double radius = 0.0;
        // A radius may be held as a floating-point or an integer value, and both are accepted.
        if (const double* d = r->As<double>())
            radius = *d;
        else if (const int64_t* i = r->As<int64_t>())
            radius = static_cast<double>(*i);
        if (radius > 0.0) {
            // The corners lie on the circle and the sides cut just inside it: for radius 10 a
            // side's middle is about 9.81 from the centre.
            for (int k = 0; k < 16; ++k) {
                float a = 2.0f * Mathf::PI * static_cast<float>(k) / 16.0f;
                out.push_back(offset + Vector2{std::cos(a), std::sin(a)} * static_cast<float>(radius));
            }
            return true;
        }
    }
    return false;
}

bool FromFields(const Component& c, std::vector<Vector2>& out) {
    FieldMap fields = FieldReader::Read(const_cast<Component&>(c));
    std::vector<Vector2> local;
    if (!LocalOutline(fields, local)) return false;
    // A resolver that gave too few points may have left them in out.
    out.clear();
    for (Vector2 p : local) out.push_back(c.transform().TransformPoint(p));
    return true;
}

bool Resolve(const Component& c, std::vector<Vector2>& out) {
    if (TheResolver() && TheResolver()(c, out) && out.size() >= 3) return true;
    return FromFields(c, out);
}

}  // namespace

// Setting an empty resolver returns to reading fields alone.
void ConfinerShape::SetResolver(Resolver resolver) { TheResolver() = std::move(resolver); }

bool ConfinerShape::WorldPolygon(const Component& shape, std::vector<Vector2>& out) {
    out.clear();
    if (dynamic_cast<const Transform*>(&shape) == nullptr) return Resolve(shape, out);
    // An object was given: colliders first, then anything shaped.
    std::vector<Component*> components = shape.gameObject().GetAllComponents();
    // Pass 0 tries only components whose type name contains "Collider" and pass 1 the others, so a
    // sized component listed ahead of a collider does not become the border. Within a pass the
    // first one that yields an outline wins.
    for (int pass = 0; pass < 2; ++pass) {
        for (Component* c : components) {
            if (dynamic_cast<Transform*>(c)) continue;
            bool collider = std::string_view(c->TypeName()).find("Collider") != std::string_view::npos;
            if ((pass == 0) != collider) continue;
            if (Resolve(*c, out)) return true;
        }
    }
    return false;
}

}  // namespace engine
