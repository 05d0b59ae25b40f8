#pragma once
// A data asset through which code of any scene opens and closes one panel without knowing
// it: the panel's connector installs its Show and Hide here. One show and one hide listener
// (installing replaces the one before); raising with none installed does nothing.
#include <functional>

#include "platform/core/Asset.h"
#include "platform/core/Describe.h"

namespace bistro::presentation {

class PanelEvent : public platform::Asset {
public:
    static constexpr const char* kClassName = "PanelEvent";

    void Show() const {
        if (show_) show_();
    }
    void Hide() const {
        if (hide_) hide_();
    }
    void RegisterShowListener(std::function<void()> listener) { show_ = std::move(listener); }
    void RegisterHideListener(std::function<void()> listener) { hide_ = std::move(listener); }
    void UnregisterShowListener() { show_ = nullptr; }
    void UnregisterHideListener() { hide_ = nullptr; }
    void Clear() {
        show_ = nullptr;
        hide_ = nullptr;
    }
    bool HasShowListener() const { return static_cast<bool>(show_); }
    bool HasHideListener() const { return static_cast<bool>(hide_); }

    template <class B>
    static void Describe(B&) {}

private:
    std::function<void()> show_;
    std::function<void()> hide_;
};

}  // namespace bistro::presentation
