#pragma once
// Item kinds as a level keeps them: the kind asset and its own inactive template object.
#include <string>

namespace bistro::platform {
class Application;
class Scene;
}  // namespace bistro::platform
namespace bistro::items {
class ItemInfo;
class DishInfo;
}  // namespace bistro::items

namespace bistro::testkit {

// A kind whose template object bears the asset's name. `poolSize` instances are made each
// time its pool runs dry; 0 leaves the template's own default.
items::ItemInfo& ItemKind(platform::Application& app, platform::Scene& scene,
                          const std::string& assetName, const std::string& id, int poolSize = 0);
items::ItemInfo& ItemKind(platform::Application& app, platform::Scene& scene,
                          const std::string& name, int poolSize = 0);
// A dish kind (its id is its name) with a Dish template.
items::DishInfo& DishKind(platform::Application& app, platform::Scene& scene,
                          const std::string& name, int poolSize = 0);
// A dish on the menu: a dish kind with its price and its icon, "<name>Icon".
items::DishInfo& MenuDish(platform::Application& app, platform::Scene& scene,
                          const std::string& name, int price, int poolSize = 0);

}  // namespace bistro::testkit
