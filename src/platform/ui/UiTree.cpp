/*
 * Flattens the interface into one sequence of visitor calls, each with the element's rectangle and
 * group effect already resolved. Root canvases are gathered and sorted first; each tree is then
 * descended recursively, the parent's rectangle and effect being passed down, so an element is
 * visited before its children.
 */
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"

namespace bistro::platform {

namespace {

void Visit(SceneObject& o, const PlacedRect& parent, const CanvasGroup::Effect& parentGroup,
           const std::function<void(const UiElement&)>& visit) {
    // Returning here drops the whole subtree, since nothing below an inactive object is active in
    // the hierarchy either.
    if (!o.activeInHierarchy()) return;
    UiElement e{&o, PlaceChild(parent, o), CanvasGroup::Stack(parentGroup, o)};
    visit(e);
    // A copy: a visitor must not reorder children, but stay safe if one does.
    const std::vector<Transform*> children = o.transform().children();
    for (Transform* c : children) Visit(c->sceneObject(), e.placed, e.group, visit);
}

}  // namespace

void WalkInterface(Application& app, const std::function<void(const UiElement&)>& visit) {
    std::vector<Canvas*> roots;
    for (Canvas* c : app.FindObjectsOfType<Canvas>()) {
        if (c->isActiveAndEnabled() && c->IsRoot()) roots.push_back(c);
    }
    // The sort has to be stable: std::sort could swap canvases of equal sortingOrder.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    const glm::vec2 screen = Screen::Of(app).size();
    for (Canvas* c : roots) {
        SceneObject& o = c->sceneObject();
        // A root is not placed by PlaceChild: it covers the whole screen and carries its scale
        // factor for both axes.
        const PlacedRect root{{glm::vec2(0.0f), screen}, glm::vec2(c->ScaleFactor(screen))};
        UiElement e{&o, root, CanvasGroup::Stack({}, o)};
        visit(e);
        const std::vector<Transform*> children = o.transform().children();
        for (Transform* child : children) Visit(child->sceneObject(), root, e.group, visit);
    }
}

}  // namespace bistro::platform
