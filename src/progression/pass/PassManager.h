#pragma once

#include <string_view>
#include <vector>

#include "core/ISaveAbleManager.h"
#include "progression/Catalogue.h"
#include "progression/pass/PassInfo.h"

namespace brimvale {

/// The season pass: ladders of survival goals with a normal and a premium reward on each step. An unknown
/// category is logged.
class PassManager final : public ISaveAbleManager<PassData> {
public:
    void Initialize() override;
    void Dispose() override;

    const std::vector<PassInfo*>& List() const { return _steps.List(); }
    PassCategoryInfo* GetCategory(std::string_view category) const;
    const std::vector<PassInfo*>* GetPassForCategory(std::string_view category) const;

    /// Claims all that can be claimed in the category, and shows it as one toast.
    void GetReward(std::string_view category);

    void LoadUserData(const PassData* record) override;
    PassData SaveUserData() const override;

private:
    Catalogue<PassCategoryInfo> _category; // in the order the table first names them
    Catalogue<PassInfo> _steps;
};

} // namespace brimvale
