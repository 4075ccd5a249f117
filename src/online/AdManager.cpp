/*
 * Loads both kinds of advertisement once the ad service is ready and shows them on request. The
 * static show methods work through the one active manager, and an ad-free player gets the callback
 * at once without an advertisement. A reward passes through GiveRewardToPlayer, which counts it
 * and then runs the callback.
 */
#include "online/AdManager.h"

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "services/Services.h"

namespace brimvale {
namespace {

void RunIfAny(const AdManager::Callback& callback) {
    if (callback) callback();
}

} // namespace

bool AdManager::IsAdblock() {
    return GameManager::Instance().UserProfileInfoManager().IsAdblock();
}

void AdManager::Initialize() {
    // A later manager stops here, before it can start the service again or outlive its scene.
    if (_instance) return;
    _instance = *this;
    Object().KeepAcrossScenes();
    // The service may answer after the manager is gone, hence the Ref and its check.
    Services::Ads().Initialize([self = Ref(*this)] {
        if (!self) return;
        self->LoadInterstitialAd();
        self->LoadRewardedAd();
    });
}

const std::string& AdManager::RewardedAdUnitId() const {
    return _isTestAds ? rewardedAdUnitIdForTest : rewardedAdUnitId;
}

const std::string& AdManager::InterstitialAdUnitId() const {
    return _isTestAds ? interstitialAdUnitIdForTest : interstitialAdUnitId;
}

void AdManager::LoadInterstitialAd() {
    _interstitialAd.Load(InterstitialAdUnitId(), _request);
}

void AdManager::LoadRewardedAd() {
    _rewardedAd.Load(RewardedAdUnitId(), _request);
}

void AdManager::ShowInterstitialAd(const Callback& callback) {
    if (IsAdblock()) return RunIfAny(callback);
    if (Advertisement* ad = ReadyIn(&AdManager::_interstitialAd)) {
        RunIfAny(callback);
        ad->Show(nullptr);
    }
}

void AdManager::ShowRewardedAd(Callback callback) {
    if (IsAdblock()) return RunIfAny(callback);
    if (Advertisement* ad = ReadyIn(&AdManager::_rewardedAd)) {
        ad->Show([self = _instance, callback = std::move(callback)](const AdReward& reward) {
            Log::Info("보상 지급: {0} {1}", reward.amount, reward.type);
            self->GiveRewardToPlayer(reward, callback);
        });
    }
}

Routine AdManager::RoutineShowRewardedAd(Callback callback) {
    // Decided before showing: with nothing to show, no outcome would come and the wait would never
    // end.
    const bool willShow = !IsAdblock() && _rewardedAd.Ready();
    // Also read beforehand, so an outcome that arrives during ShowRewardedAd still counts. If 2
    // rewards and 3 ended showings make 5, either kind of outcome makes 6.
    const int outcomesBefore = Outcomes();
    ShowRewardedAd(std::move(callback));
    if (willShow) co_await Until([&] { return Outcomes() != outcomesBefore; });
}

void AdManager::GiveRewardToPlayer(const AdReward&, const Callback& callback) {
    Log::Info("플레이어에게 보상 지급 완료!");
    // Lets RoutineShowRewardedAd end on the reward without waiting for the advertisement to close.
    ++_rewardsGiven;
    RunIfAny(callback);
}

Advertisement* AdManager::ReadyIn(AdSlot AdManager::*slot) {
    Advertisement* ad = _instance ? (*_instance.*slot).Ready() : nullptr;
    if (!ad) Log::Info("광고 아직 준비 안됨");
    return ad;
}

} // namespace brimvale
