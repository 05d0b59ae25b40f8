#pragma once
// A kind of countable currency (a restaurant's cash, tickets, ...), described once as a data
// asset. Kinds are compared by the identity of this asset; `id` names the kind in saves.
// Pictures are sprite names, as interface images take them.
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/Describe.h"

namespace bistro::economy {

class PickupGraphics;

class ResourceInfo : public platform::Asset {
public:
    // Unique across the resource database; the saved contents refer to kinds by it.
    std::string id;

    virtual const std::string& Id() const { return id; }
    virtual std::string Icon() const = 0;
    virtual std::string HighlightedIcon() const = 0;
    // The pool template of one unit's model (pile pieces, payments in flight); may be null.
    virtual PickupGraphics* Graphics() const = 0;
    virtual std::string GetWorldSpecificIcon(int worldIndex) const = 0;

    template <class B>
    static void Describe(B& b) {
        b.Field("id", &ResourceInfo::id);
        b.Rule("id", "must not be empty", [](const ResourceInfo& r) { return !r.id.empty(); });
    }
};

}  // namespace bistro::economy
