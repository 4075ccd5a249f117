#pragma once

#include <optional>

#include "core/events/EventData.h"
#include "engine/scene/Component.h"
#include "services/GamesService.h"

namespace brimvale {

class Button;
class LocalizeText;

/// The arena's name, the player's rank and the last run's time. It also lights the red dots of whatever was
/// earned before the lobby appeared.
class UiLobbyTitleViewer : public Component {
public:
    Ref<LocalizeText> localizeWorldClass;
    Ref<LocalizeText> localizeMapTitle;
    Ref<LocalizeText> localizeMaxSuvivorTime;
    Ref<Button> btnShowLeaderboard;

private:
    void Created() override;
    void Started() override;
    void UpdateUi();
    void OnSuccessGoogleLogin(const EventData<bool>& signedIn);
    void ShowRank(const std::optional<LeaderboardEntry>& entry);
    void ShowLeaderboard();
};

} // namespace brimvale
