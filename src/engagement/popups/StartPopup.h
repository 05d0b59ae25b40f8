#pragma once
// One popup of the start-popup list: it says whether it should open now, opens its screen,
// and reports (PopupClosed, through InvokePopupClosed) when that screen has been hidden.
#include "platform/core/Asset.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"

namespace bistro::engagement {

class StartPopup : public platform::Asset {
public:
    platform::Event<> PopupClosed;

    virtual bool IsAvailable() = 0;
    virtual void Open() = 0;
    void InvokePopupClosed() { PopupClosed.Raise(); }
};

}  // namespace bistro::engagement
