/*
 * Holds one advertisement and asks for the next after each showing. Load requests it, OnLoaded
 * stores it and hooks up its signals, and closing or failing to show both end in EndShowing.
 */
#include "online/AdSlot.h"

#include "engine/base/Log.h"
#include "services/Services.h"

namespace brimvale {

void AdSlot::Load(const std::string& unitId, const AdRequest& request) {
    // Dropped first, so the slot does not keep a spent advertisement while the next is on its way.
    _loaded.reset();
    Services::Ads().Load(
        _format, unitId, request,
        [slot = Ref(*this)](std::unique_ptr<Advertisement> loaded, const std::string& error) {
            if (slot) slot->OnLoaded(std::move(loaded), error);
        });
}

void AdSlot::OnLoaded(std::unique_ptr<Advertisement> loaded, const std::string& error) {
    // An error text counts as failure even if an advertisement came with it.
    if (!loaded || !error.empty()) {
        Log::Error("{} 로드 실패: {}", _title, error);
        return;
    }
    Log::Info("{} 로드 성공", _title);
    _loaded = std::move(loaded);
    _loaded->opened.Add(Bind<&AdSlot::OnOpened>(*this));
    _loaded->closed.Add(Bind<&AdSlot::OnClosed>(*this));
    _loaded->failedToShow.Add(Bind<&AdSlot::OnFailedToShow>(*this));
}

void AdSlot::OnOpened() {
    Log::Info("★{} 표시됨", _title);
}

void AdSlot::OnClosed() {
    Log::Info("{} 닫힘, 다시 로드", _title);
    EndShowing();
}

void AdSlot::OnFailedToShow(const std::string& error) {
    Log::Error("{} 표시 실패: {}", _title, error);
    EndShowing();
}

void AdSlot::EndShowing() {
    // AdManager's Outcomes includes this count, so a waiting routine also ends without a reward.
    ++_showingsEnded;
    _loadNext();
}

} // namespace brimvale
