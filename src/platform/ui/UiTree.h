#pragma once
// The walk over the interface that drawing and hit testing share: the root canvases in
// drawing order (ascending sortingOrder, ties in the order found), each tree depth-first in
// child order, skipping inactive objects and disabled canvases. Later elements are drawn over
// earlier ones, so the last element under a point is the topmost.
#include <functional>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace bistro::platform {

class Application;
class SceneObject;

struct UiElement {
    SceneObject* object = nullptr;
    PlacedRect placed;
    CanvasGroup::Effect group;
};

void WalkInterface(Application& app, const std::function<void(const UiElement&)>& visit);

}  // namespace bistro::platform
