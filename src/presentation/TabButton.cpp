/*
 * Stores the tab's selected state and, only with spriteAnimation set, swaps the image's sprite to
 * match.
 */
#include "presentation/TabButton.h"

namespace bistro::presentation {

void TabButton::SetSelected(bool selected) {
    isSelected_ = selected;
    if (!spriteAnimation) return;
    if (platform::Image* i = image.Get()) i->sprite = selected ? selectedSprite : unselectedSprite;
}

}  // namespace bistro::presentation
