#pragma once

#include <vector>

#include "core/ISaveAbleManager.h"
#include "progression/Catalogue.h"
#include "progression/artifacts/ArtifactInfo.h"

namespace brimvale {

/// Every artifact of the table, owned or not.
class ArtifactManager final : public ISaveAbleManager<ArtifactData> {
public:
    void Initialize() override;
    void Dispose() override {}

    const std::vector<ArtifactInfo*>& List() const { return _artifacts.List(); }

    /// Start and stop the effects of the owned artifacts, once for each run.
    void Active(IPlayer& player);
    void Disable();

    /// Whether a draw would find an artifact; ask before taking payment for one.
    bool CanAddRandomExp() const;

    /// The draw: a point of experience for a random artifact, or null when none can take it.
    ArtifactInfo* AddRandomExp();

    void LoadUserData(const ArtifactData* record) override;
    ArtifactData SaveUserData() const override;

private:
    Catalogue<ArtifactInfo> _artifacts;
};

} // namespace brimvale
