#pragma once
// Data asset of an item kind: its id and icon. The kinds below add the template.
#include <string>

#include "items/IItemInfo.h"
#include "platform/core/Asset.h"
#include "platform/core/Describe.h"

namespace bistro::items {

class ItemInfoBase : public platform::Asset, public IItemInfo {
public:
    std::string id;
    std::string icon;

    const std::string& Id() const override { return id; }
    const std::string& Icon() const override { return icon; }

    template <class B>
    static void Describe(B& b) {
        b.Field("id", &ItemInfoBase::id);
        b.Field("icon", &ItemInfoBase::icon);
        b.Rule("id", "must not be empty", [](const ItemInfoBase& i) { return !i.id.empty(); });
    }
};

}  // namespace bistro::items
