#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/ISaveAbleInfo.h"
#include "engine/base/Ref.h"
#include "progression/pass/PassData.h"

namespace brimvale {

class PassInfo;

/// One ladder of the pass, and whether its premium track is open.
class PassCategoryInfo final : public Tracked, public ISaveAbleInfo<PassCategoryInfoData> {
public:
    explicit PassCategoryInfo(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    bool IsPurchased() const { return _isPurchased; }

    /// Its steps, in table order.
    const std::vector<PassInfo*>& Member() const { return _member; }
    void AddMember(PassInfo& step) { _member.push_back(&step); }

    void SetPurchase(bool isPurchase);

    /// Raises OnUpdatePass with its key.
    void UpdateInfo() const;

    void LoadData(const PassCategoryInfoData& data) override { SetPurchase(data.ip); }
    PassCategoryInfoData GetSaveData() const override { return {{}, _key, _isPurchased}; }

private:
    std::string _key;
    bool _isPurchased = false;
    std::vector<PassInfo*> _member;
};

} // namespace brimvale
