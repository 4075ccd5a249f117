/*
 * Holds the open requests and derives one time scale from them. Adding or cancelling a request
 * recomputes the scale from the whole list, so requests may end in any order.
 */
#include "gameplay/run/TimeConroller.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "gameplay/run/ClassName.h"

namespace brimvale {

void TimeConroller::Request(const ITimeControlRequester& requester, float value) {
    // Taken while the requester is at hand, so that TimeClear can log it later without following
    // the pointer.
    std::string name = ClassName(typeid(requester));
    // A second request is refused, not merged: to change its value, a requester must cancel first.
    if (std::ranges::count(_dictionary, &requester, &Entry::requester)) {
        Log::Error("해당 객체는 이미 요청중임 : {}", name);
        return;
    }
    _dictionary.push_back({&requester, std::move(name), value});
    Recompute();
}

void TimeConroller::CancleRequest(const ITimeControlRequester& requester) {
    if (std::erase_if(_dictionary, [&](const Entry& entry) { return entry.requester == &requester; })) {
        Recompute();
    } else {
        Log::Error("해당 객체는 요청 기록이 없음 : {}", ClassName(typeid(requester)));
    }
}

void TimeConroller::TimeClear() {
    Time::SetScale(DefaultTimeScale);
    for (const Entry& entry : _dictionary) Log::Error("{}", entry.name);
    _dictionary.clear();
}

void TimeConroller::Recompute() const {
    float scale = DefaultTimeScale;
    // Requests of 0.5 and 0 give 0; cancelling the 0 brings back 0.5, which could not be recovered
    // by division. An empty list gives 1.
    for (const Entry& entry : _dictionary) scale *= entry.scale;
    Time::SetScale(scale);
}

} // namespace brimvale
