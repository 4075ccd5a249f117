#pragma once

#include <memory>
#include <string>

#include "services/AdService.h"

namespace brimvale {

/// Holds the loaded advertisement of one format, and asks for the next when that one is over.
class AdSlot : public Tracked {
public:
    /// The title begins the slot's log lines.
    AdSlot(AdFormat format, std::string title, Delegate<> loadNext)
        : _format(format), _title(std::move(title)), _loadNext(std::move(loadNext)) {}

    /// Drops what it holds. A load that fails is not tried again.
    void Load(const std::string& unitId, const AdRequest& request);

    /// Null while there is nothing to show.
    Advertisement* Ready() const { return _loaded && _loaded->CanShow() ? _loaded.get() : nullptr; }

    /// Goes up when a showing closes or fails.
    int ShowingsEnded() const { return _showingsEnded; }

private:
    void OnLoaded(std::unique_ptr<Advertisement> loaded, const std::string& error);
    void OnOpened();
    void OnClosed();
    void OnFailedToShow(const std::string& error);
    void EndShowing();

    AdFormat _format;
    std::string _title;
    Delegate<> _loadNext;
    std::unique_ptr<Advertisement> _loaded;
    int _showingsEnded = 0;
};

} // namespace brimvale
