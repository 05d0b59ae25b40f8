/*
 * Creates item and dish kinds as assets of the application, each with a switched-off template
 * object in the scene. The public functions fill in the asset and leave the template to
 * AddTemplate, which links the two both ways. MenuDish builds on DishKind and adds what a menu
 * needs.
 */
#include "testkit/ItemKinds.h"

#include "items/Dish.h"
#include "items/DishInfo.h"
#include "items/Item.h"
#include "items/ItemInfo.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace bistro::testkit {
namespace {

template <class T, class Info>
void AddTemplate(platform::Scene& scene, const std::string& name, Info& kind, int poolSize) {
    platform::SceneObject* o = scene.CreateObject(name);
    // Switched off before the component is added, so the template does not start out as an active
    // item.
    o->SetActive(false);
    auto* t = o->AddComponentWith<T>([&](T& item) {
        // Set before the hooks run; the way back from kind to template has to wait until the
        // component exists.
        item.itemInfo = &kind;
        if (poolSize > 0) item.initialPoolSize = poolSize;
    });
    kind.itemTemplate = platform::Ref<T>(t);
}

}  // namespace

items::ItemInfo& ItemKind(platform::Application& app, platform::Scene& scene,
                          const std::string& assetName, const std::string& id, int poolSize) {
    auto& kind = app.assets().Create<items::ItemInfo>(assetName);
    kind.id = id;
    // The template object is named after the asset, not the id, when the two differ.
    AddTemplate<items::Item>(scene, assetName, kind, poolSize);
    return kind;
}

items::ItemInfo& ItemKind(platform::Application& app, platform::Scene& scene,
                          const std::string& name, int poolSize) {
    return ItemKind(app, scene, name, name, poolSize);
}

items::DishInfo& DishKind(platform::Application& app, platform::Scene& scene,
                          const std::string& name, int poolSize) {
    auto& kind = app.assets().Create<items::DishInfo>(name);
    kind.id = name;
    AddTemplate<items::Dish>(scene, name, kind, poolSize);
    return kind;
}

items::DishInfo& MenuDish(platform::Application& app, platform::Scene& scene,
                          const std::string& name, int price, int poolSize) {
    items::DishInfo& kind = DishKind(app, scene, name, poolSize);
    // The icon name is derived: a dish "Soup" gets "SoupIcon". Setting it after the template is
    // made is fine, since the template points to this same asset.
    kind.icon = name + "Icon";
    kind.price = price;
    return kind;
}

}  // namespace bistro::testkit
