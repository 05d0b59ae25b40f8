/*
 * Moves items between holders in two steps: the target first accepts the item through TryAddItem,
 * then the item travels there as a Fly sequence or is set down by Place. Each flight or placement
 * raises the item's flightNumber_, and a Fly that finds a number other than its own ends without
 * touching the item. flightTarget_ remembers the holder during a flight, which lets Land finish it
 * early. Tuning comes from the target holder or from a default cached in the application's state.
 */
#include "items/ItemHelper.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frame/scheduling/SequenceRunner.h"
#include "items/ItemHelperData.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::items {

using namespace bistro::platform;

namespace {

constexpr const char* kDefaultDataName = "ItemHelperData";

struct Statics {
    ItemHelperDataProvider* defaultData = nullptr;
    std::unique_ptr<ItemHelperData> builtIn;  // when the data has no default asset
};
Statics& S() {
    return Application::Current().State<Statics>();
}

double Now() {
    return Application::Current().time().time;
}

}  // namespace

ItemHelperDataProvider& ItemHelper::DefaultData() {
    Statics& s = S();
    if (s.defaultData) return *s.defaultData;
    std::vector<std::string> errors;
    Asset* asset = Application::Current().assets().Load(kDefaultDataName, errors);
    if (auto* data = dynamic_cast<ItemHelperDataProvider*>(asset)) {
        s.defaultData = data;
        return *data;
    }
    for (const std::string& e : errors) Log::Error("{}", e);
    Log::Warning("ItemHelper: no flight tuning asset \"{}\"; items fly straight in 0.3 s",
                 kDefaultDataName);
    // Reached when nothing loads or the asset is of another class. The built-in data is cached
    // like a loaded asset, so neither the load nor the warning is repeated.
    s.builtIn = std::make_unique<ItemHelperData>();
    s.builtIn->SetName(kDefaultDataName);
    s.defaultData = s.builtIn.get();
    return *s.defaultData;
}

ItemHelperDataProvider& ItemHelper::DataFor(IItemHolder* to) {
    if (to && to->HasHelperData()) {
        if (ItemHelperDataProvider* data = to->HelperData()) return *data;
    }
    return DefaultData();
}

float ItemHelper::GetMoveDuration(IItemHolder* to) {
    return DataFor(to).MoveDuration();
}

void ItemHelper::SetWorldScale(Transform& t, glm::vec3 worldScale) {
    // At local scale 1, lossyScale shows what the parents alone contribute, so dividing by it
    // gives the local scale needed: under a parent scaled by 2, a world scale of 1 becomes 0.5. An
    // axis whose parents scale it to 0 takes the world value undivided.
    t.SetLocalScale(glm::vec3(1.0f));
    const glm::vec3 unit = t.lossyScale();
    t.SetLocalScale(glm::vec3(unit.x != 0.0f ? worldScale.x / unit.x : worldScale.x,
                              unit.y != 0.0f ? worldScale.y / unit.y : worldScale.y,
                              unit.z != 0.0f ? worldScale.z / unit.z : worldScale.z));
}

bool ItemHelper::AddItem(IItem* item, IItemHolder* to, float delay) {
    if (!item || !to || !to->TryAddItem(item)) return false;
    // Raised only after acceptance, so a refusal leaves an earlier flight of the item running.
    const std::uint32_t number = ++item->flightNumber_;
    item->flightTarget_ = Ref<IItemHolder>(to);
    frame::SequenceRunner::RunSequence(Fly(Ref<IItem>(item), Ref<IItemHolder>(to), delay, number));
    return true;
}

bool ItemHelper::AddItemImmediate(IItem* item, IItemHolder* to) {
    if (!item || !to || !to->HasCapacity() || !to->TryAddItem(item)) return false;
    Place(item, to);
    return true;
}

bool ItemHelper::Land(IItem* item) {
    IItemHolder* to = item ? item->flightTarget_.Get() : nullptr;
    // flightTarget_ stays set when an item is released in mid-flight, so the holder is asked
    // whether it still has the item.
    if (!to || !to->HasItem(item)) return false;
    Place(item, to);
    return true;
}

void ItemHelper::Place(IItem* item, IItemHolder* to) {
    ++item->flightNumber_;  // any flight still under way gives up
    item->flightTarget_.Reset();
    const int index = to->GetItemIndex(item);
    item->transform().SetPositionAndRotation(to->GetWorldPosition(index),
                                             to->GetWorldRotation(index));
    SetWorldScale(item->transform(), glm::vec3(to->ItemScale()));
    to->OnItemMoved(item);
}

bool ItemHelper::TransferItem(IItemHolder* from, IItemHolder* to, float delay) {
    if (!from || !to || !from->HasUsableItem() || !to->HasCapacity()) return false;
    IItem* item = from->ReleaseUsableItem();
    if (!item) return false;
    if (AddItem(item, to, delay)) return true;
    // The target checks more than room (a kind filter): the item goes home at once.
    if (!AddItemImmediate(item, from)) {
        // Nowhere to go: back to its pool rather than left lying outside every holder.
        Log::Error(
            "ItemHelper: '{}' refused '{}', and '{}' would not take it back; it returns to its "
            "pool",
            to->sceneObject().name(), item->sceneObject().name(), from->sceneObject().name());
        item->sceneObject().SetActive(false);
    }
    return false;
}

Sequence ItemHelper::Fly(Ref<IItem> itemRef, Ref<IItemHolder> toRef, float delay,
                         std::uint32_t flightNumber) {
    IItem* item = itemRef.Get();
    IItemHolder* to = toRef.Get();
    if (!item || !to) co_return;
    // The start is kept in the parent's local space, so a moving parent carries it along. An item
    // without a parent keeps it as a world position, even if it gains a parent later.
    const Transform& placed = item->transform();
    const glm::vec3 localStart = placed.localPosition();
    const bool hadParent = placed.parent() != nullptr;
    const float startScale = placed.lossyScale().x;
    const glm::quat startRotation = placed.rotation();
    const ItemHelperDataProvider* data = &DataFor(to);

    // Still ours: alive, still held by the target, and not handed a newer flight.
    auto resolve = [&]() {
        // Item or holder may be destroyed between frames, so both pointers are read afresh from
        // their Refs before each step uses them.
        item = itemRef.Get();
        to = toRef.Get();
        return item && to && item->flightNumber_ == flightNumber && to->HasItem(item);
    };

    // Until take-off the item stays where it sat in its source (which may be walking).
    const double delayStart = Now();
    while (Now() - delayStart < static_cast<double>(delay)) {
        if (!resolve()) co_return;
        item->transform().SetLocalPosition(localStart);
        item->transform().SetRotation(startRotation);
        co_await NextFrame();
    }

    const double start = Now();
    for (;;) {
        if (!resolve()) co_return;
        const float duration = data->MoveDuration();
        // After 0.15 s of a 0.3 s flight t is 0.5. A duration of 0 gives 1 at once, so the item
        // lands on its first step. A late last frame can push t above 1.
        const float t = duration > 0.0f ? static_cast<float>(Now() - start) / duration : 1.0f;
        const float p = data->MoveCurve().Evaluate(t);
        // The position uses p as it is, so a curve may overshoot the slot or pull back before
        // take-off. Rotation and size use the clamped share and stay between their start and end
        // values.
        const float clamped = std::clamp(p, 0.0f, 1.0f);

        Transform& tr = item->transform();
        const Transform* parent = tr.parent();
        const glm::vec3 from =
            hadParent && parent ? parent->TransformPoint(localStart) : localStart;
        const int index = to->GetItemIndex(item);
        const glm::vec3 target = to->GetWorldPosition(index);
        const glm::vec3 lift(0.0f, data->HeightMultiplier() * data->HeightCurve().Evaluate(t),
                             0.0f);
        tr.SetPositionAndRotation(from + (target - from) * p + lift,
                                  glm::slerp(startRotation, to->GetWorldRotation(index), clamped));
        // Going from a start scale of 1 to a holder's 0.5, a share of 0.5 gives 0.75. The tuning's
        // per-axis factor then multiplies this.
        const float size = startScale + clamped * (to->ItemScale() - startScale);
        SetWorldScale(tr, data->Scale(t) * size);

        if (t >= 1.0f) {
            // Cleared before the holder is told, so Land called from within OnItemMoved finds no
            // flight to end.
            item->flightTarget_.Reset();
            to->OnItemMoved(item);
            co_return;
        }
        co_await NextFrame();
    }
}

}  // namespace bistro::items
