#pragma once
// Gives a saved object the id its preference keys are formed from.
#include <string>

#include "platform/core/Component.h"

namespace bistro::frame {

class IDProvider : public platform::Component {
public:
    virtual std::string ID() const = 0;
};

}  // namespace bistro::frame
