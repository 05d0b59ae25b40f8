#pragma once
// A kind of item (an ingredient, a dish, a dirty plate). Kinds are compared two ways, and
// both are in use: by identity of the kind asset (is this exactly that asset?) and by Equals,
// which compares ids (two assets with one id count as one kind).
#include <string>

namespace bistro::items {

class IItem;

class IItemInfo {
public:
    virtual ~IItemInfo() = default;

    virtual const std::string& Id() const = 0;
    virtual const std::string& Icon() const = 0;  // picture name
    // The item instances of this kind are made from; nullptr when the kind has none.
    virtual IItem* Template() const = 0;
    // Same id (ordinal comparison); false for nullptr.
    bool Equals(const IItemInfo* other) const { return other && other->Id() == Id(); }
};

}  // namespace bistro::items
