#pragma once
// Sets an interface image's sprite from a source the variant chooses (GetSprite), at the chosen
// moments of the component's life.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/ui/Image.h"

namespace bistro::presentation {

class ImageSpriteSetter : public platform::Component {
public:
    bool setOnCreated = false;
    bool setOnFirstActivated = true;
    bool setOnEnabled = false;
    platform::Ref<platform::Image> image;

    // The image shows GetSprite(); empty shows no sprite.
    void SetSprite();
    virtual std::string GetSprite() const = 0;

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("setOnCreated", &ImageSpriteSetter::setOnCreated);
        b.Field("setOnFirstActivated", &ImageSpriteSetter::setOnFirstActivated);
        b.Field("setOnEnabled", &ImageSpriteSetter::setOnEnabled);
        b.Field("image", &ImageSpriteSetter::image);
        b.Method("SetSprite", &ImageSpriteSetter::SetSprite);
    }
};

}  // namespace bistro::presentation
