#pragma once

#include "services/AdService.h"

namespace brimvale {

/// Serves the placeholder card for any unit that has an id.
class LocalAdService : public AdService {
public:
    void Initialize(std::function<void()> done) override;
    void Load(AdFormat format, const std::string& unitId, const AdRequest& request,
              LoadHandler done) override;
};

} // namespace brimvale
