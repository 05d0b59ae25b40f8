/*
 * Builds a pack's saved form by replacing the kind pointer with its id.
 */
#include "economy/ResourcePack.h"

#include "economy/ResourceInfo.h"

namespace bistro::economy {

SerializableResourcePack ResourcePack::GetSerializable() const {
    return {resourceInfo ? resourceInfo->Id() : std::string(), count};
}

}  // namespace bistro::economy
