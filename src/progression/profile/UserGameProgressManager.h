#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/ISystemComponent.h"
#include "progression/profile/ProgressCondition.h"

namespace brimvale {

/// The unlock conditions, by key. An unknown key is logged, and counts as not met.
class UserGameProgressManager final : public ISystemComponent, public ISaveAbleInfo<UserGameProgressData> {
public:
    void Initialize() override;
    void Dispose() override;

    bool IsComplete(std::string_view key) const;
    ProgressCondition* GetCondition(std::string_view key) const;

    void LoadData(const UserGameProgressData& data) override;
    UserGameProgressData GetSaveData() const override;

private:
    ProgressCondition* Find(std::string_view key) const;

    std::vector<std::unique_ptr<ProgressCondition>> _conditions; // in table order
};

} // namespace brimvale
