#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Signal.h"

namespace brimvale {

enum class AdFormat { Interstitial, Rewarded };

/// What a load asks for beyond the unit. The game targets nobody, so there is nothing to fill in.
struct AdRequest {};

struct AdReward {
    int amount = 0;
    std::string type;
};

/// One loaded advertisement, good for one showing. It may be destroyed from any of its own events.
class Advertisement : public Tracked {
public:
    using RewardHandler = std::function<void(const AdReward&)>;

    ~Advertisement() override = default;

    virtual bool CanShow() const = 0;

    /// A reward that is earned is handed over before `closed` is raised.
    virtual void Show(RewardHandler onReward) = 0;

    Signal<> opened;
    Signal<> closed;
    Signal<const std::string&> failedToShow;
};

/// Loads advertisements. Every callback and event comes on the main thread.
class AdService {
public:
    /// Gets the advertisement, or none and the reason.
    using LoadHandler = std::function<void(std::unique_ptr<Advertisement>, const std::string& error)>;

    virtual ~AdService() = default;

    virtual void Initialize(std::function<void()> done) = 0;
    virtual void Load(AdFormat format, const std::string& unitId, const AdRequest& request,
                      LoadHandler done) = 0;
};

} // namespace brimvale
