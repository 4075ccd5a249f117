/*
 * Answers ad requests with a placeholder that lays a card over the game. Load posts its answer to
 * the main thread, either an ad or null with a reason. A shown ad raises opened, then waits for
 * its card to close, which pays out if the card was watched and raises closed last.
 */
#include "services/local/LocalAdService.h"

#include "engine/base/Failure.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/system/MainThread.h"
#include "services/local/AdCard.h"

namespace brimvale {
namespace {

class PlaceholderAd : public Advertisement {
public:
    explicit PlaceholderAd(AdFormat format) : _format(format) {}

    bool CanShow() const override { return !_wasShown; }

    void Show(RewardHandler onReward) override {
        // The flag is set even when the next check fails, so an ad gets a single attempt.
        if (std::exchange(_wasShown, true)) return failedToShow.Raise("it has been shown before");
        if (World::Current().FindFirst<AdCard>()) return failedToShow.Raise("another one is on screen");

        _onReward = std::move(onReward);
        AdCard& card = Instantiate(AdCard::TemplateOf(_format)).Require<AdCard>();
        card.closed.Add(Bind<&PlaceholderAd::OnCardClosed>(*this));
        opened.Raise();
    }

private:
    /// The reward waits for the close, or a revived player would stand in the arena behind the card.
    void OnCardClosed(bool wasWatched) {
        // The reward handler may destroy this ad. It therefore runs from a local, and closed is
        // raised only if the reference still holds.
        const Ref self = *this;
        const RewardHandler onReward = std::move(_onReward);
        if (wasWatched && onReward) Guarded([&] { onReward({1, "Reward"}); });
        if (self) closed.Raise();
    }

    AdFormat _format;
    bool _wasShown = false;
    RewardHandler _onReward;
};

} // namespace

void LocalAdService::Initialize(std::function<void()> done) {
    MainThread::Post(std::move(done));
}

void LocalAdService::Load(AdFormat format, const std::string& unitId, const AdRequest&, LoadHandler done) {
    MainThread::Post([format, isKnown = !unitId.empty(), done = std::move(done)] {
        if (!isKnown) return done(nullptr, "no unit id is set");
        done(std::make_unique<PlaceholderAd>(format), "");
    });
}

} // namespace brimvale
