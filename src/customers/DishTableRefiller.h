#pragma once
// Fills a serving table with ready dishes on demand (a rewarded refill uses it) and reports
// how full the table is whenever a dish arrives or leaves.
#include "customers/DishTable.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace bistro::customers {

class DishTableRefiller : public platform::Component {
public:
    static constexpr const char* kClassName = "DishTableRefiller";

    platform::Ref<platform::SceneObject> spawnPoint;  // where new dishes appear; none: here

    // After every dish added to or released from the serving table's holder.
    platform::Event<DishTableRefiller*> FillRatioChanged;

    // Found among the parents when created.
    customers::DishTable* DishTable() const { return dishTable_.Get(); }
    // Held dishes (landed or flying in) / capacity; 1 for a table without room at all.
    float GetCurrentFillRatio() const;
    // Up to `count` new dishes fly onto the table, never more than it has room for.
    void Refill(int count);

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("spawnPoint", &DishTableRefiller::spawnPoint);
        b.Method("Refill", &DishTableRefiller::Refill);
    }

private:
    void RaiseFillRatioChanged();

    platform::Ref<customers::DishTable> dishTable_;
};

}  // namespace bistro::customers
