/*
 * Holds the selected mode and level, the table's entry for each such pair, and a score for each
 * mode. Setters change the selection and announce it through OnUpdateDifficult; the getters look
 * up the entry for whatever is selected at that moment. Initialize must come first, since it fills
 * the entries and the scores that the other methods read. The manager also counts finished games
 * to decide when to show an interstitial advertisement.
 */
#include "progression/difficulty/GameDifficultModeManager.h"

#include "core/events/ObjectiveEvent.h"
#include "engine/system/Preferences.h"
#include "engine/system/Settings.h"
#include "online/AdManager.h"
#include "progression/Loading.h"
#include "tables/Tables.h"

namespace brimvale {
namespace {

// The count that a finished game must reach before an advertisement is requested.
constexpr int kGamesPerInterstitial = 3;

} // namespace

std::array<std::string, 1> GameDifficultModeManager::LeaderboardId() {
    return {Settings::Text("leaderboardId")};
}

void GameDifficultModeManager::Initialize() {
    for (const RowMode& row : Tables::Mode()) _list.emplace_back(row);
    // Gives every mode in kModeOrder a score entry up front; without it the at() calls below would
    // throw.
    for (const EDifficulty mode : kModeOrder) _mainDifficult.try_emplace(mode);
    // This already raises OnUpdateDifficult, but before _isInitialized is set; the call at the end
    // raises it again afterwards.
    SetDifficulty(EDifficulty::easy, ESubDifficulty::level_1);
    ObjectiveEvent<std::string>::AddEvent(EObjectEvent::OnGameFinished,
                                          Bind<&GameDifficultModeManager::OnGameFinished>(*this));
    _isInitialized = true;
    UpdateDifficult();
}

void GameDifficultModeManager::Dispose() {
    // Names the same event, method and object as the AddEvent in Initialize, so that the two
    // match.
    ObjectiveEvent<std::string>::RemoveEvent(EObjectEvent::OnGameFinished,
                                             Bind<&GameDifficultModeManager::OnGameFinished>(*this));
}

void GameDifficultModeManager::SetDifficulty(EDifficulty main, ESubDifficulty sub) {
    _currentMainDifficulty = main;
    _currentSubDifficulty = sub;
    Log::Info("난이도가 변경되었습니다: {} - {}", EnumName(main), EnumName(sub));
    UpdateDifficult();
}

void GameDifficultModeManager::SetMainDifficulty(EDifficulty main) {
    _currentMainDifficulty = main;
    // A new mode starts from its first level, whatever level was selected in the old one.
    _currentSubDifficulty = ESubDifficulty::level_1;
    Log::Info("메인 난이도가 변경되었습니다: {}", EnumName(main));
    UpdateDifficult();
}

void GameDifficultModeManager::SetMainDifficulty(int position) {
    // Positions index kModeOrder from 0. A bad one, such as -1 or the number of modes, is logged
    // and leaves the selection unchanged.
    if (position < 0 || position >= std::ssize(kModeOrder))
        return Log::Error("There is no mode at position {}", position);
    SetMainDifficulty(kModeOrder[static_cast<std::size_t>(position)]);
}

void GameDifficultModeManager::SetSubDifficulty(ESubDifficulty sub) {
    _currentSubDifficulty = sub;
    Log::Info("서브 난이도가 변경되었습니다: {}", EnumName(sub));
    UpdateDifficult();
}

void GameDifficultModeManager::UpdateDifficult() {
    ObjectiveEvent<GameDifficultModeManager>::OnEvent(EObjectEvent::OnUpdateDifficult, {this});
}

const DifficultInfo* GameDifficultModeManager::GetCurrentDifficult() const {
    // Null when the table has no row for the selected pair, so callers must test the result.
    const DifficultInfo* info = GetTargetDifficult(_currentMainDifficulty, _currentSubDifficulty);
    if (!info) {
        Log::Error("No matching difficulty found for {} - {}", EnumName(_currentMainDifficulty),
                   EnumName(_currentSubDifficulty));
    }
    return info;
}

const DifficultInfo* GameDifficultModeManager::GetTargetDifficult(EDifficulty main,
                                                                  ESubDifficulty sub) const {
    for (const DifficultInfo& info : _list) {
        // Both columns must match; if the table repeated a pair, its first row would win.
        if (info.Row().MainDifficult == main && info.Row().SubDifficult == sub) return &info;
    }
    return nullptr;
}

std::int64_t GameDifficultModeManager::GetNeedProduction() const {
    const DifficultInfo* info = GetCurrentDifficult();
    // Falls back to 0 when the selected pair has no row, after GetCurrentDifficult has logged the
    // error.
    return info ? info->Row().NeedProductCount : 0;
}

std::int64_t GameDifficultModeManager::MaxScore() const {
    // Scores are kept by mode alone, so all levels of a mode share one.
    return _mainDifficult.at(_currentMainDifficulty).MaxScore();
}

void GameDifficultModeManager::SetMaxScore(std::int64_t score) {
    _mainDifficult.at(_currentMainDifficulty).SetScore(score);
}

void GameDifficultModeManager::OnGameFinished() {
    // A new player sees no advertisement until asked for a review.
    if (Preferences::GetInt("review") != 1) return;
    // Games 1 and 2 just count and game 3 requests the advertisement. Games finished while the
    // review preference is not 1 return earlier and do not count.
    if (++_interstitialCount < kGamesPerInterstitial) return;

    // With none ready the count stands, and the next game tries again.
    AdManager::ShowInterstitialAd([self = Ref(*this)] {
        // The callback may run after this manager is gone, so it holds a Ref and tests it.
        if (self) self->_interstitialCount = 0;
    });
}

void GameDifficultModeManager::LoadUserData(const DifficultData* record) {
    if (!HasRows(record, &DifficultData::dictionary, "GameDifficultModeManager")) return;
    // Modes that the record leaves out keep the score they had.
    for (const auto& [mode, data] : *record->dictionary) _mainDifficult.at(mode).LoadData(data);
    UpdateDifficult();
}

DifficultData GameDifficultModeManager::SaveUserData() const {
    // Filled in the order of kModeOrder with every mode, including those not yet played.
    EnumEntries<EDifficulty, MainDiffcultData> scores;
    for (const EDifficulty mode : kModeOrder)
        scores.emplace_back(mode, _mainDifficult.at(mode).GetSaveData());
    return {{}, std::move(scores)};
}

} // namespace brimvale
