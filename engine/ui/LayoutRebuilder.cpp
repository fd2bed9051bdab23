/*
 * Decides whether a change concerns any layout, and runs the layout of a subtree. MarkLayoutDirty
 * only leaves a note on the root canvas, while ForceRebuildLayoutImmediate does the work at once
 * in two passes over one list of nodes.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

namespace engine {

namespace {

// Lists each parent before its children; both passes rely on this order. An inactive child, or one
// without a RectTransform, is left out with everything under it.
void Collect(RectTransform& rect, std::vector<RectTransform*>& out) {
    out.push_back(&rect);
    Transform& t = rect.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        Transform* child = t.GetChild(i);
        if (!child->gameObject().activeInHierarchy()) continue;
        if (auto* r = child->GetComponent<RectTransform>()) Collect(*r, out);
    }
}

// A group or fitter reads what its children are (sizes, natural sizes).
bool Reads(const GameObject& object) {
    return object.GetComponent<LayoutGroup>() || object.GetComponent<ContentSizeFitter>();
}

// Searches the whole subtree, inactive objects included, and stops at the first hit.
bool ControllerAtOrUnder(const Transform& t) {
    const GameObject& object = t.gameObject();
    if (Reads(object) || object.GetComponent<SafeArea>()) return true;
    for (int i = 0; i < t.childCount(); ++i) {
        if (ControllerAtOrUnder(*t.GetChild(i))) return true;
    }
    return false;
}

template <class T>
T* Enabled(const RectTransform& rect) {
    auto* c = rect.GetComponent<T>();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

}  // namespace

// Errs on the side of noting: the components are looked up without asking whether they are
// enabled. Without a canvas above, nothing is noted.
void LayoutRebuilder::MarkLayoutDirty(const Component& changed, Change change) {
    const GameObject& element = changed.gameObject();
    const Transform* parent = element.transform().parent();
    const GameObject* above = parent ? &parent->gameObject() : nullptr;
    bool read = false;
    switch (change) {
        case Change::Position:
            read = above && above->GetComponent<LayoutGroup>();
            break;
        case Change::Rectangle:
            read = (above && Reads(*above)) || ControllerAtOrUnder(element.transform());
            break;
        case Change::Content:
            read = element.GetComponent<ContentSizeFitter>() || (above && above->GetComponent<LayoutGroup>());
            break;
        case Change::Settings:
            read = true;
            break;
    }
    if (!read) return;
    if (Canvas* root = Canvas::RootAbove(element)) root->NoteLayoutChange();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    std::vector<RectTransform*> nodes;
    Collect(root, nodes);
    // Backwards through the list means children before parents, so a fitter measures contents
    // whose own fitters have already run.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (auto* fitter = Enabled<ContentSizeFitter>(**it)) fitter->SetLayout();
    }
    for (RectTransform* node : nodes) {
        if (auto* safe = Enabled<SafeArea>(*node)) safe->SetLayout();
        // The safe area goes first so that Apply can take in what it set, and the group goes last
        // because it reads this node's rectangle. Its children come later in the list and are
        // applied after it has placed them.
        node->Apply();
        if (auto* group = Enabled<LayoutGroup>(*node)) group->SetLayout();
    }
}

}  // namespace engine
