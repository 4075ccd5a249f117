#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"

namespace brimvale {

template <auto Method, class Object>
struct BoundMethod {
    Object& object;
};

/// Pairs a method with its object, to become a Delegate: `button.onClick.Add(Bind<&Shop::Close>(*this))`.
template <auto Method, class Object>
BoundMethod<Method, Object> Bind(Object& object) {
    return {object};
}

/// An object and one of its methods, equal by both. The method takes either all of the arguments or none.
template <class... Args>
class Delegate {
public:
    template <auto Method, class Object>
    Delegate(BoundMethod<Method, Object> bound)
        : _object(&bound.object), _call(&Call<Method, Object>), _watch(WatchOf(bound.object)) {}

    bool IsLive() const { return _watch.Listens(); }

    /// Does nothing once the object is gone.
    void operator()(Args... args) const {
        if (IsLive()) _call(_object, args...);
    }

    bool operator==(const Delegate&) const = default;

private:
    template <auto Method, class Object>
    static void Call(void* object, Args... args) {
        if constexpr (std::is_invocable_v<decltype(Method), Object&, Args...>) {
            (static_cast<Object*>(object)->*Method)(args...);
        } else {
            (static_cast<Object*>(object)->*Method)();
        }
    }

    void* _object;
    void (*_call)(void*, Args...);
    Watch _watch;
};

/// A list of handlers, called in the order added. A handler ends with its object, so it needs removing only
/// to stop listening earlier. A raise delivers to the list as it stood when the raise began.
template <class... Args>
class Signal {
public:
    using Handler = Delegate<Args...>;

    void Add(Handler handler) {
        Handlers& handlers = Writable();
        // Sweeping only when the list would grow keeps adding cheap, and the list bounded.
        if (handlers.size() == handlers.capacity()) {
            std::erase_if(handlers, [](const Handler& each) { return !each.IsLive(); });
            handlers.reserve(2 * handlers.size());
        }
        handlers.push_back(std::move(handler));
    }

    /// Removes the first equal handler, if there is one.
    void Remove(const Handler& handler) {
        Handlers& handlers = Writable();
        if (const auto found = std::find(handlers.begin(), handlers.end(), handler);
            found != handlers.end()) {
            handlers.erase(found);
        }
    }

    void Clear() { _handlers.reset(); }
    bool IsEmpty() const { return !_handlers || _handlers->empty(); }

    void Raise(Args... args) const {
        if (!_handlers) return;
        const std::shared_ptr<const Handlers> snapshot = _handlers;
        for (const Handler& handler : *snapshot) handler(args...);
    }

private:
    using Handlers = std::vector<Handler>;

    /// Copies the list only while a raise is walking it.
    Handlers& Writable() {
        if (!_handlers) {
            _handlers = std::make_shared<Handlers>();
        } else if (_handlers.use_count() > 1) {
            _handlers = std::make_shared<Handlers>(*_handlers);
        }
        return *_handlers;
    }

    std::shared_ptr<Handlers> _handlers;
};

} // namespace brimvale
