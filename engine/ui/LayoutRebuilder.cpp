#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

namespace engine {

namespace {

void Collect(RectTransform& rect, std::vector<RectTransform*>& out) {
    out.push_back(&rect);
    Transform& t = rect.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        Transform* child = t.GetChild(i);
        if (!child->gameObject().activeInHierarchy()) continue;
        if (auto* r = child->GetComponent<RectTransform>()) Collect(*r, out);
    }
}

template <class T>
T* Enabled(const RectTransform& rect) {
    auto* c = rect.GetComponent<T>();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    std::vector<RectTransform*> nodes;
    Collect(root, nodes);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (auto* fitter = Enabled<ContentSizeFitter>(**it)) fitter->SetLayout();
    }
    for (RectTransform* node : nodes) {
        if (auto* safe = Enabled<SafeArea>(*node)) safe->SetLayout();
        node->Apply();
        if (auto* group = Enabled<LayoutGroup>(*node)) group->SetLayout();
    }
}

}  // namespace engine
