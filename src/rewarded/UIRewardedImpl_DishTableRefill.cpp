/*
 * Offers to refill one dish table: among those below the threshold whose dish the order provider
 * lists, the one with the longest line. ChooseTarget picks it, SetTarget updates the icon and
 * count and reports availability, and StartReward refills it and chooses anew. The refillers are
 * collected once at creation, and their fill changes drive later choices.
 */
#include "rewarded/UIRewardedImpl_DishTableRefill.h"

#include <fmt/format.h>

#include <algorithm>

#include "characters/cameras/CameraFocusManager.h"
#include "customers/DishTable.h"
#include "frame/store/PlayerPrefsX.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"

namespace bistro::rewarded {

using customers::DishTableRefiller;
using platform::Ref;

void UIRewardedImpl_DishTableRefill::OnCreated() {
    for (DishTableRefiller* r : app().FindObjectsOfType<DishTableRefiller>(true)) {
        refillers_.emplace_back(r);
        Listen(r->FillRatioChanged, &UIRewardedImpl_DishTableRefill::OnFillRatioChanged);
    }
}

void UIRewardedImpl_DishTableRefill::OnFirstActivated() {
    ChooseTarget();
}

bool UIRewardedImpl_DishTableRefill::Qualifies(const DishTableRefiller& refiller,
                                               const std::vector<items::DishInfo*>& dishes) const {
    const customers::DishTable* table = refiller.DishTable();
    if (!refiller.sceneObject().activeInHierarchy() || !table) return false;
    // Strictly below: with a threshold of 0.5, a table at 0.5 is refused and one at 0.49 goes on
    // to the dish check.
    if (refiller.GetCurrentFillRatio() >= threshold) return false;
    return std::find(dishes.begin(), dishes.end(), table->dish) != dishes.end();
}

void UIRewardedImpl_DishTableRefill::ChooseTarget() {
    std::vector<items::DishInfo*> dishes;
    // Without a provider the list stays empty, no table qualifies and the offer becomes
    // unavailable.
    if (customers::CustomerOrderProvider* p = customerOrderProvider.Get())
        dishes = p->GetAvailableDishes();
    DishTableRefiller* best = nullptr;
    std::size_t bestLine = 0;
    for (const Ref<DishTableRefiller>& ref : refillers_) {
        DishTableRefiller* r = ref.Get();
        if (!r || !Qualifies(*r, dishes)) continue;
        const customers::CustomerQueue* q = r->DishTable()->queue.Get();
        // A table without a queue counts as a line of 0 and can still be chosen. Lines of 2, 5 and
        // 5 select the second table.
        const std::size_t line = q ? q->PendingCustomers.size() : 0;
        // The first of equal lines wins, so the choice does not depend on anything but order.
        if (!best || line > bestLine) {
            best = r;
            bestLine = line;
        }
    }
    SetTarget(best);
}

void UIRewardedImpl_DishTableRefill::SetTarget(DishTableRefiller* target) {
    target_ = Ref<DishTableRefiller>(target);
    if (target) {
        // DishTable() needs no check here, since Qualifies refuses a refiller without one; the
        // dish itself may still be null.
        const std::string icon = target->DishTable()->dish ? target->DishTable()->dish->Icon() : "";
        for (const Ref<platform::Image>& i : icons)
            if (platform::Image* image = i.Get()) image->sprite = icon;
        if (platform::Text* t = countText.Get()) t->SetText(fmt::format("x{}", R().refillCount));
    }
    // Comes last, so whoever reacts to the availability finds the icon and count already updated.
    SetIsAvailable(target != nullptr);
}

void UIRewardedImpl_DishTableRefill::OnFillRatioChanged(DishTableRefiller* /*changed*/) {
    DishTableRefiller* t = target_.Get();
    // A target still below the threshold is kept even if another table's line has grown longer, so
    // the offer does not jump between tables at each change.
    if (t && t->GetCurrentFillRatio() < threshold) return;
    ChooseTarget();
}

void UIRewardedImpl_DishTableRefill::StartReward() {
    if (DishTableRefiller* t = target_.Get()) {
        // The local pointer matters: a fill change during Refill can move target_ to another table
        // through OnFillRatioChanged, yet the camera must go to the one refilled.
        t->Refill(R().refillCount);
        // A missing key reads as true, so the camera visit belongs to the first refill alone.
        if (frame::PlayerPrefsX::GetBool(kRefillIsFirstTimeKey, true)) {
            const auto cameras = app().FindObjectsOfType<characters::CameraFocusManager>();
            if (!cameras.empty()) cameras.front()->AddToQueue(&t->transform(), kFirstFocusSeconds);
            frame::PlayerPrefsX::SetBool(kRefillIsFirstTimeKey, false);
        }
    }
    // Needed even if the table is still below the threshold: OnFillRatioChanged would keep it,
    // while this compares all tables again.
    ChooseTarget();
}

}  // namespace bistro::rewarded
