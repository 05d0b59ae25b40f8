#pragma once
// The message that no ad could be shown. It goes through the platform's toast, which
// draws it for its own while; `done` runs when that while is over.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/sequence/Sequence.h"

namespace bistro::ads {

class ToastManager final : public platform::Component {
public:
    static constexpr const char* kClassName = "ToastManager";

    std::string message = "No ad available right now. Try again later!";

    void ShowToast(std::function<void()> done);
    // The end of the toast's showing.
    void OnAnimationEnd();
    bool isShowing() const { return isShowing_; }

    template <class B>
    static void Describe(B& b) {
        b.Field("message", &ToastManager::message);
        b.Method("OnAnimationEnd", &ToastManager::OnAnimationEnd);
    }

private:
    platform::Sequence WaitForEnd();

    std::function<void()> done_;
    bool isShowing_ = false;
    platform::SequenceHandle sequence_;
};

}  // namespace bistro::ads
