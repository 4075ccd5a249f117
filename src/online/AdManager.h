#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "online/AdSlot.h"

namespace brimvale {

/// Keeps an interstitial and a rewarded advertisement ready, and waves through a player who is ad-free. The
/// first one created serves the whole process. A callback may come seconds later: capture a Ref, not `this`.
class AdManager : public Component {
public:
    using Callback = std::function<void()>;

    bool _isTestAds = false;
    std::string rewardedAdUnitIdForTest;
    std::string rewardedAdUnitId;
    std::string interstitialAdUnitIdForTest;
    std::string interstitialAdUnitId;

    /// Null until a scene has placed one.
    static AdManager* Instance() { return _instance.Get(); }
    static bool IsAdblock();

    /// The callback runs just before the advertisement opens, and not at all if none is ready.
    static void ShowInterstitialAd(const Callback& callback);

    /// The callback runs only once the reward is earned.
    static void ShowRewardedAd(Callback callback);

    /// Like ShowRewardedAd, and ends when the outcome is known, whichever it is.
    Routine RoutineShowRewardedAd(Callback callback);

    void Initialize();
    void Dispose() {}
    bool IsInitialized() const { return false; }

    const std::string& RewardedAdUnitId() const;
    const std::string& InterstitialAdUnitId() const;

    void LoadInterstitialAd();
    void LoadRewardedAd();
    void GiveRewardToPlayer(const AdReward& reward, const Callback& callback);

private:
    void Created() override { Initialize(); }

    /// The active manager's advertisement in that slot; logs it if none is ready.
    static Advertisement* ReadyIn(AdSlot AdManager::*slot);

    /// Changes when a rewarded advertisement pays, closes or fails.
    int Outcomes() const { return _rewardsGiven + _rewardedAd.ShowingsEnded(); }

    inline static Ref<AdManager> _instance;
    AdRequest _request;
    int _rewardsGiven = 0;
    AdSlot _interstitialAd{AdFormat::Interstitial, "전면 광고", Bind<&AdManager::LoadInterstitialAd>(*this)};
    AdSlot _rewardedAd{AdFormat::Rewarded, "보상형 광고", Bind<&AdManager::LoadRewardedAd>(*this)};
};

} // namespace brimvale
