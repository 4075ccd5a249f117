#pragma once

#include <concepts>

#include "core/ISaveData.h"
#include "core/ISystemComponent.h"

namespace brimvale {

/// A manager whose state outlasts the process, as one record of type `Data`.
template <std::derived_from<ISaveData> Data>
class ISaveAbleManager : public ISystemComponent {
public:
    using SaveData = Data;

    /// The record is null when nothing readable was stored.
    virtual void LoadUserData(const Data* record) = 0;
    virtual Data SaveUserData() const = 0;

    /// The record of a new player.
    virtual Data ResetData() const { return {}; }
};

} // namespace brimvale
