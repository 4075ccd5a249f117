#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace brimvale {

class Tracked;

/// Tells whether a Tracked object still exists. Main thread only.
class Watch {
public:
    Watch() = default;
    explicit Watch(const Tracked& target);
    Watch(const Watch& other) : _life(other._life) {
        if (_life) ++_life->holders;
    }
    Watch(Watch&& other) noexcept : _life(std::exchange(other._life, nullptr)) {}
    Watch& operator=(Watch other) noexcept {
        std::swap(_life, other._life);
        return *this;
    }
    ~Watch() {
        if (_life) Release(_life);
    }

    bool Exists() const { return _life && _life->exists; }
    bool Listens() const { return _life && _life->listens; }
    bool operator==(const Watch&) const = default;

private:
    friend class Tracked;

    struct Life {
        unsigned holders = 1;
        bool exists = true;
        bool listens = true;
    };

    static void Release(Life* life) noexcept;

    Life* _life = nullptr;
};

/// Base of whatever a Ref or a Delegate may point at. A copy is a new object, which nothing points at yet.
class Tracked {
protected:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    /// Delegates bound to this object are not called from now on, although Refs to it still work.
    void StopListening() { _self._life->listens = false; }

private:
    friend class Watch;

    Watch _self;
};

inline Watch::Watch(const Tracked& target) : Watch(target._self) {}

/// Watches an object, also one that is known only through an interface.
template <class T>
Watch WatchOf(const T& target) {
    if constexpr (std::is_base_of_v<Tracked, T>) {
        return Watch(target);
    } else {
        return Watch(dynamic_cast<const Tracked&>(target));
    }
}

[[noreturn]] void ThrowEmptyRef();

/// A handle to an object that someone else owns. It reads as empty once the object is destroyed, and using an
/// empty one throws instead of touching freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : _target(&target), _watch(WatchOf(target)) {}
    Ref(T* target) : _target(target), _watch(target ? WatchOf(*target) : Watch()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    T* Get() const { return _watch.Exists() ? _target : nullptr; }
    explicit operator bool() const { return _watch.Exists(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_watch.Exists()) ThrowEmptyRef();
        return *_target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Watch _watch;
};

} // namespace brimvale
