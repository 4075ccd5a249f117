#pragma once

#include <string>
#include <vector>

#include "core/ISystemComponent.h"
#include "gameplay/run/ITimeControlRequester.h"

namespace brimvale {

/// Sets the scale of game time to the product of what is asked for, so that pauses can overlap.
class TimeConroller final : public ISystemComponent {
public:
    static constexpr float DefaultTimeScale = 1;

    void Initialize() override { _isInitialized = true; }
    void Dispose() override {}

    /// One request for each requester, which must cancel it before it goes.
    void Request(const ITimeControlRequester& requester, float value);
    void CancleRequest(const ITimeControlRequester& requester);

    /// Forgets every request, naming each in the log.
    void TimeClear();

private:
    struct Entry {
        const ITimeControlRequester* requester; // only ever compared
        std::string name;
        float scale;
    };

    void Recompute() const;

    std::vector<Entry> _dictionary;
};

} // namespace brimvale
