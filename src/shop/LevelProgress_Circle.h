#pragma once
// The level circle: the level reached and the next one, and a fill that eases toward the share
// of the way between them. One per application; it survives scene loads, and a second one
// removes itself.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace bistro::shop {

class LevelProgress_Circle : public platform::Component {
public:
    static constexpr const char* kClassName = "LevelProgress_Circle";
    static constexpr float kEasePerFrame =
        0.1f;  // share of the remaining difference closed per frame

    platform::Ref<platform::Text> num1_text;
    platform::Ref<platform::Text> num2_text;
    platform::Ref<platform::Image> fill;
    bool isTestNum = false;  // show testLevel instead of the level given
    int testLevel = 1;

    static LevelProgress_Circle* Instance();

    // The fraction the fill eases toward [Limit: 0..1].
    void Fill_Change(float target);
    float TargetFill() const { return target_; }
    // The numbers for `level` and the next; the fill starts empty again.
    void RefreshAll(int level);

    void OnCreated() override;
    void OnDestroyed() override;
    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("num1_text", &LevelProgress_Circle::num1_text);
        b.Field("num2_text", &LevelProgress_Circle::num2_text);
        b.Field("fill", &LevelProgress_Circle::fill);
        b.Field("isTestNum", &LevelProgress_Circle::isTestNum);
        b.Field("testLevel", &LevelProgress_Circle::testLevel);
        b.Method("Fill_Change", &LevelProgress_Circle::Fill_Change);
        b.Method("RefreshAll", &LevelProgress_Circle::RefreshAll);
    }

private:
    float target_ = 0.0f;
    bool duplicate_ = false;
};

}  // namespace bistro::shop
