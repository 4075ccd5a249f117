/*
 * Registers the builders of the advertisement cards and the leaderboard, and sets up the sign-in
 * and advertisement managers in a scene.
 */
#include "content/online/Online.h"

#include "content/online/ServiceScreens.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Resources.h"
#include "engine/system/Settings.h"
#include "online/AdManager.h"
#include "online/LogInManager.h"
#include "services/local/AdCard.h"
#include "services/local/LeaderboardScreen.h"

namespace brimvale {

void RegisterOnline() {
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        // The format is captured by value, because the loop variable is gone by the time a stored
        // builder runs.
        Resources::Register(AdCard::TemplateOf(format),
                            [format](SceneObject& root) { BuildAdCard(root, format); });
    }
    Resources::Register(LeaderboardScreen::kTemplate, BuildLeaderboard);
}

void PlaceOnlineManagers(SceneObject& scene) {
    scene.AddChild("LogInManager").Add<LogInManager>();

    // The settings are assigned after Add, so the manager's constructor cannot use them. Test and
    // real unit ids are both filled in, next to the flag for test advertisements.
    auto& ads = scene.AddChild("AdManager").Add<AdManager>();
    ads._isTestAds = Settings::Flag("isTestAds");
    ads.rewardedAdUnitIdForTest = Settings::Text("rewardedAdUnitIdForTest");
    ads.rewardedAdUnitId = Settings::Text("rewardedAdUnitId");
    ads.interstitialAdUnitIdForTest = Settings::Text("interstitialAdUnitIdForTest");
    ads.interstitialAdUnitId = Settings::Text("interstitialAdUnitId");
}

} // namespace brimvale
