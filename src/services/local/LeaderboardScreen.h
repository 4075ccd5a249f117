#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "services/GamesService.h"
#include "services/local/ServiceScreen.h"

namespace brimvale {

/// The local games service's list of best times.
class LeaderboardScreen : public ServiceScreen {
public:
    static constexpr std::string_view kTemplate = "Prefab/Service/Leaderboard";

    // Hidden until the answer comes.
    Ref<SceneObject> goEmpty;
    Ref<SceneObject> goUnavailable;

    std::function<void(const LeaderboardEntry&, bool isOwn)> addRow;

    /// Takes nothing if the standings could not be loaded.
    void Show(const std::optional<std::vector<LeaderboardEntry>>& standings, const std::string& ownId);
};

} // namespace brimvale
