#pragma once

namespace bistro::frame {

// Something whose pool can be built ahead of its first use.
class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    virtual void PreLoad() = 0;
};

}  // namespace bistro::frame
