/*
 * Forwards the optional button to Click and keeps the selected state in the fill image's enabled
 * flag alone, so a star without that image reads as unselected.
 */
#include "engagement/rateus/RateUsStar.h"

namespace bistro::engagement {

void RateUsStar::OnCreated() {
    if (platform::Button* b = button.Get()) Listen(b->onClick, &RateUsStar::Click);
}

bool RateUsStar::IsSelected() const {
    const platform::Image* fill = fillImage.Get();
    return fill && fill->enabled();
}

void RateUsStar::SetIsSelected(bool selected) {
    if (platform::Image* fill = fillImage.Get()) fill->SetEnabled(selected);
}

}  // namespace bistro::engagement
