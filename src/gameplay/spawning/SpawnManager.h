#pragma once

#include <deque>
#include <map>
#include <string>

#include "core/ISystemComponent.h"
#include "gameplay/spawning/Wave.h"

namespace brimvale {

/// Owns one wave for each row of the wave table.
class SpawnManager final : public ISystemComponent {
public:
    using WavesByKey = std::map<std::string, Wave*, std::less<>>;

    void Initialize() override;
    void Dispose() override {}

    /// In table order.
    std::deque<Wave>& List() { return _list; }
    const WavesByKey& Dictionary() const { return _dictionary; }

private:
    std::deque<Wave> _list;
    WavesByKey _dictionary;
};

} // namespace brimvale
