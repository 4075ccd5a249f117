#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "core/events/EObjectEvent.h"
#include "core/events/EventData.h"
#include "engine/base/Signal.h"

namespace brimvale {

/// The event bus, one registry for each payload type; main thread only.
///
///     ObjectiveEvent<Player>::AddEvent(EObjectEvent::OnPlayerDead, Bind<&Stage::OnPlayerDead>(*this));
///     ObjectiveEvent<Player>::OnEvent(EObjectEvent::OnPlayerDead, {&player});
///
/// A raise calls the handlers registered at that moment, in order; a failure in one ends the delivery and
/// reaches the raiser. A subscription ends with its object, so a component need not remove its own.
template <class T>
class ObjectiveEvent {
public:
    using Handler = Delegate<const EventData<T>&>;

    static void AddEvent(EObjectEvent key, Handler handler) { ListOf(key).Add(std::move(handler)); }
    static void AddEvent(std::string_view key, Handler handler) {
        _list[std::string(key)].Add(std::move(handler));
    }

    static void RemoveEvent(EObjectEvent key, const Handler& handler) { ListOf(key).Remove(handler); }
    static void RemoveEvent(std::string_view key, const Handler& handler) {
        const auto found = _list.find(key);
        if (found == _list.end()) return;
        found->second.Remove(handler);
        if (found->second.IsEmpty()) _list.erase(found);
    }

    static void OnEvent(EObjectEvent key, const EventData<T>& payload = EventData<T>::Empty) {
        ListOf(key).Raise(payload);
    }
    static void OnEvent(std::string_view key, const EventData<T>& payload = EventData<T>::Empty) {
        const auto found = _list.find(key);
        if (found == _list.end()) return;
        // A copy shares the list, and outlives the entry that a handler may remove as it runs.
        const Handlers handlers = found->second;
        handlers.Raise(payload);
    }

private:
    using Handlers = Signal<const EventData<T>&>;

    static Handlers& ListOf(EObjectEvent key) { return _listForEnum[static_cast<std::size_t>(key)]; }

    inline static std::map<std::string, Handlers, std::less<>> _list;
    inline static std::array<Handlers, kEnumCount<EObjectEvent>> _listForEnum;
};

} // namespace brimvale
