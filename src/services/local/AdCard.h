#pragma once

#include <functional>
#include <string_view>

#include "services/AdService.h"
#include "services/local/ServiceScreen.h"

namespace brimvale {

class Slider;

/// The placeholder that stands in for an advertisement. It counts down in real time; an interstitial cannot
/// be closed before the end, and a rewarded one can.
class AdCard : public ServiceScreen {
public:
    static constexpr double kSeconds = 3;

    static constexpr std::string_view TemplateOf(AdFormat format) {
        return format == AdFormat::Rewarded ? "Prefab/Service/RewardedAd" : "Prefab/Service/InterstitialAd";
    }

    explicit AdCard(AdFormat format) : _format(format) {}

    /// Within goFinished; it closes the card too.
    Ref<Button> btnContinue;

    Ref<Slider> progress;
    Ref<SceneObject> goCounting;
    Ref<SceneObject> goFinished;
    std::function<void(int seconds)> showSecondsLeft;

    /// Tells whether it was watched to the end.
    Signal<bool> closed;

private:
    void Created() override;
    void Tick() override;
    void Close() override;
    void UpdateUi();

    AdFormat _format;
    double _openedAt = 0;
    int _secondsLeft = -1;
};

} // namespace brimvale
