/*
 * Routes three lifecycle moments, each behind its own flag, into SetSprite, which asks GetSprite
 * afresh each time, so several flags may be on together.
 */
#include "presentation/helpers/ImageSpriteSetter.h"

namespace bistro::presentation {

void ImageSpriteSetter::SetSprite() {
    if (platform::Image* i = image.Get()) i->sprite = GetSprite();
}

void ImageSpriteSetter::OnCreated() {
    if (setOnCreated) SetSprite();
}

void ImageSpriteSetter::OnEnabled() {
    if (setOnEnabled) SetSprite();
}

void ImageSpriteSetter::OnFirstActivated() {
    if (setOnFirstActivated) SetSprite();
}

}  // namespace bistro::presentation
