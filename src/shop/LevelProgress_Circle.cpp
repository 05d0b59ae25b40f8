/*
 * Keeps a fill image easing toward a stored target and writes the level numbers beside it.
 * Fill_Change only stores the target; Update moves the image part of the way there on each frame.
 * The one instance lives in per-application state, which OnCreated sets and OnDestroyed clears.
 */
#include "shop/LevelProgress_Circle.h"

#include <algorithm>
#include <string>

#include "platform/core/Application.h"

namespace bistro::shop {

namespace {

struct Statics {
    platform::Ref<LevelProgress_Circle> instance;
};

Statics& S() {
    return platform::Application::Current().State<Statics>();
}

}  // namespace

LevelProgress_Circle* LevelProgress_Circle::Instance() {
    return S().instance.Get();
}

void LevelProgress_Circle::OnCreated() {
    if (Instance() && Instance() != this) {
        duplicate_ = true;
        platform::Application::Current().Destroy(&sceneObject());
        return;
    }
    S().instance = platform::Ref<LevelProgress_Circle>(this);
    platform::Application::Current().KeepAcrossLoads(sceneObject());
}

void LevelProgress_Circle::OnDestroyed() {
    if (!duplicate_ && Instance() == this) S().instance = {};
}

void LevelProgress_Circle::Fill_Change(float target) {
    target_ = std::clamp(target, 0.0f, 1.0f);
}

void LevelProgress_Circle::RefreshAll(int level) {
    const int shown = isTestNum ? testLevel : level;
    if (platform::Text* t = num1_text.Get()) t->SetText(std::to_string(shown));
    if (platform::Text* t = num2_text.Get()) t->SetText(std::to_string(shown + 1));
    target_ = 0.0f;
    if (platform::Image* f = fill.Get()) f->SetFillAmount(0.0f);
}

void LevelProgress_Circle::Update() {
    platform::Image* f = fill.Get();
    if (!f) return;
    // The step is per frame, not per second: from 0 toward 1 the fill reads 0.1, 0.19, 0.271, so a
    // higher frame rate fills faster.
    f->SetFillAmount(f->fillAmount() + (target_ - f->fillAmount()) * kEasePerFrame);
}

}  // namespace bistro::shop
