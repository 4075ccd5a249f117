/*
 * Shows the map title, the rank and the time, and lights the red dots at the start. Created
 * subscribes to difficulty changes and to the sign-in; Started then fills the labels from local
 * data. After a successful sign-in the leaderboard rank is requested and written into the same
 * label that Started filled with the user class, so the later of the two stays on show.
 */
#include "screens/lobby/UiLobbyTitleViewer.h"

#include <algorithm>

#include "core/events/EReddotKey.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/ui/Button.h"
#include "localization/LocalizeText.h"
#include "progression/missions/MissionManager.h"
#include "progression/pass/PassManager.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "screens/lobby/LobbyState.h"
#include "services/Services.h"

namespace brimvale {
namespace {

// Needs at least one id. The rank request and the leaderboard button both use this one, so they
// refer to the same board.
std::string LeaderboardId() {
    return GameDifficultModeManager::LeaderboardId().front();
}

bool IsUnclaimed(const std::unique_ptr<MissionInfo>& mission) {
    return mission->IsComplete() && !mission->IsRewarded();
}

// One untaken track is enough: normal taken and premium not gives true, both taken gives false. An
// incomplete step never counts.
bool HasUnclaimedTrack(const PassInfo* step) {
    return step->IsComplete() &&
           !(step->NormalRewardInfo().IsRewarded() && step->PremiumRewardInfo().IsRewarded());
}

void Light(EReddotKey dot) {
    ObjectiveEvent<EReddotKey>::OnEvent(EObjectEvent::OnActiveReddot, {dot});
}

// Only ever lights dots, once for each kind however many rewards wait; putting them out is left to
// the panels.
void LightRedDots() {
    const GameManager& game = GameManager::Instance();
    if (std::ranges::any_of(game.MissionManager().ActiavteList(), IsUnclaimed)) Light(EReddotKey::Mission);
    if (std::ranges::any_of(game.PassManager().List(), HasUnclaimedTrack)) Light(EReddotKey::Pass);
}

} // namespace

void UiLobbyTitleViewer::Created() {
    FollowDifficulty(Bind<&UiLobbyTitleViewer::UpdateUi>(*this));
    ObjectiveEvent<bool>::AddEvent(EObjectEvent::OnSuccessGoogleLogin,
                                   Bind<&UiLobbyTitleViewer::OnSuccessGoogleLogin>(*this));
    btnShowLeaderboard->onClick.Add(Bind<&UiLobbyTitleViewer::ShowLeaderboard>(*this));
}

void UiLobbyTitleViewer::Started() {
    localizeWorldClass->SetLocalizeInfo(
        ETextKey::T_Rank, {GameManager::Instance().UserProfileInfoManager().UserClassToString()});
    UpdateUi();
    LightRedDots();
}

void UiLobbyTitleViewer::UpdateUi() {
    // Without a current difficulty the old title stays, while the time is still refreshed.
    if (const DifficultInfo* level = Modes().GetCurrentDifficult())
        localizeMapTitle->SetLocalizeInfo(level->Row().Name);
    localizeMaxSuvivorTime->SetLocalizeInfo(ETextKey::MaxSurvivorTime, {FormatGrouped(Modes().MaxScore())});
}

void UiLobbyTitleViewer::OnSuccessGoogleLogin(const EventData<bool>& signedIn) {
    // A failed sign-in leaves the user class in the rank label.
    if (!signedIn.data) return;
    Services::Games().LoadPlayerScore(LeaderboardId(),
                                      [title = Ref<UiLobbyTitleViewer>(*this)](const auto& entry) {
                                          // The answer may come after the viewer is gone, so the
                                          // callback holds a Ref and tests it before use.
                                          if (title) title->ShowRank(entry);
                                      });
}

void UiLobbyTitleViewer::ShowRank(const std::optional<LeaderboardEntry>& entry) {
    // Without an entry the label keeps its present text.
    if (!entry) {
        Log::Error("리더보드 정보 불러오기 실패");
        return;
    }
    localizeWorldClass->SetLocalizeInfo(ETextKey::T_Rank, {std::to_string(entry->rank)});
    Log::Info("내 점수: {}", entry->score);
    Log::Info("내 순위: {}", entry->rank);
}

void UiLobbyTitleViewer::ShowLeaderboard() {
    Log::Info("try show leaderboard");
    Services::Games().ShowLeaderboard(LeaderboardId());
}

} // namespace brimvale
