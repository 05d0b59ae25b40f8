/*
 * Adds the interface's component types to the shared ClassRegistry in one call, so that code which
 * works from registered classes can handle them.
 */
#include "platform/ui/UiClasses.h"

#include "platform/core/CallListCodec.h"
#include "platform/core/ColorCodec.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace bistro::platform {

// The list is kept by hand: a component type without a line here is not registered by this call,
// so a new interface component needs its own AddComponent.
void RegisterUiClasses() {
    ClassRegistry& r = ClassRegistry::Global();
    r.AddComponent<Canvas>();
    r.AddComponent<CanvasGroup>();
    r.AddComponent<RectTransform>();
    r.AddComponent<Image>();
    r.AddComponent<RawImage>();
    r.AddComponent<Text>();
    r.AddComponent<Button>();
    r.AddComponent<Toggle>();
    r.AddComponent<Slider>();
    r.AddComponent<HorizontalLayoutGroup>();
    r.AddComponent<VerticalLayoutGroup>();
    r.AddComponent<LayoutElement>();
}

}  // namespace bistro::platform
