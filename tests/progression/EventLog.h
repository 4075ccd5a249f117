#pragma once

#include <string>
#include <vector>

#include "core/events/ObjectiveEvent.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"

namespace brimvale::test {

/// Keeps what one event carried, each time it was raised while this lives.
template <class T>
class EventLog final : public Tracked {
public:
    template <class Key>
    explicit EventLog(Key key) {
        ObjectiveEvent<T>::AddEvent(key, Bind<&EventLog::Keep>(*this));
    }

    const std::vector<EventData<T>>& Raised() const { return _raised; }
    std::size_t Count() const { return _raised.size(); }

    /// What each raise carried as its data, oldest first.
    std::vector<decltype(EventData<T>::data)> Values() const {
        std::vector<decltype(EventData<T>::data)> values;
        for (const EventData<T>& event : _raised) values.push_back(event.data);
        return values;
    }
    void Clear() { _raised.clear(); }

private:
    void Keep(const EventData<T>& event) { _raised.push_back(event); }

    std::vector<EventData<T>> _raised;
};

} // namespace brimvale::test
