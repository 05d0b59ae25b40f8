#pragma once
// Something that produces items of one kind (shown, for example, on the pad that unlocks it).
namespace bistro::items {

class IItemInfo;

class IItemGenerator {
public:
    virtual ~IItemGenerator() = default;
    virtual IItemInfo* ItemInfo() const = 0;
};

}  // namespace bistro::items
