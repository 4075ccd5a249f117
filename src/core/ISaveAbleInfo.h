#pragma once

#include <concepts>

#include "core/ISaveData.h"

namespace brimvale {

/// The player's state for one table row, which its manager stores as a `Data`.
template <std::derived_from<IRowSaveData> Data>
class ISaveAbleInfo {
public:
    using SaveData = Data;

    virtual ~ISaveAbleInfo() = default;

    /// The numbers come from a file, so they can be anything that their types hold.
    virtual void LoadData(const Data& data) = 0;
    virtual Data GetSaveData() const = 0;
};

} // namespace brimvale
