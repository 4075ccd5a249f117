#pragma once

#include "engine/base/Ref.h"

namespace brimvale {

/// A controller or manager that lives as long as the game. Its constructor only sets defaults; Initialize
/// reads the tables and subscribes, and Dispose unsubscribes.
class ISystemComponent : public Tracked {
public:
    ISystemComponent() = default;
    ISystemComponent(const ISystemComponent&) = delete;
    ISystemComponent& operator=(const ISystemComponent&) = delete;
    ~ISystemComponent() override = default;

    bool IsInitialized() const { return _isInitialized; }
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;

protected:
    bool _isInitialized = false;
};

} // namespace brimvale
