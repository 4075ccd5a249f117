#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "gameplay/patterns/PatternInterfaces.h"
#include "gameplay/stats/StatusSystem.h"
#include "gameplay/units/Unit.h"

namespace brimvale {

/// A unit with stats, and with functions that give it its behaviour.
class Character : public Unit, public virtual ICharacter, public IFunctionAble {
public:
    StatusSystem& Stat() final { return _stat; }
    const StatusSystem& Stat() const { return _stat; }

    ICharacterRegisterFunction& AddFunction(std::unique_ptr<ICharacterRegisterFunction> func) final;
    void RemoveFunction(ICharacterRegisterFunction* func) final;
    void ClearFunction() final;

    /// The first registered function of that kind, or null. It lasts as long as the character.
    template <class Function>
    Function* FindFunction() const {
        Function* found = nullptr;
        ForEachFunction([&](ICharacterRegisterFunction& function) {
            if (!found) found = dynamic_cast<Function*>(&function);
        });
        return found;
    }

    void CallbackDestroy() override;

protected:
    /// The visitor may add functions, which wait for the next walk, and remove any.
    template <class Visitor>
    void ForEachFunction(Visitor&& visit) const {
        for (std::size_t i = 0, count = _funcList.size(); i < count; ++i) {
            if (_funcList[i].isRegistered) visit(*_funcList[i].function);
        }
    }

private:
    /// A removed function keeps its slot and its memory, so that a walk needs no copy of the list.
    struct Slot {
        std::unique_ptr<ICharacterRegisterFunction> function;
        bool isRegistered = true;
    };

    /// The slots in registration order. Most characters have one or two functions; those two live inside the
    /// character, so that a crowd's walk reaches into no other block of memory for them.
    class SlotList {
    public:
        std::size_t size() const { return _count; }
        const Slot& operator[](std::size_t i) const {
            return i < kWithin ? _within[i] : _beyond[i - kWithin];
        }
        Slot& operator[](std::size_t i) { return const_cast<Slot&>(std::as_const(*this)[i]); }
        Slot& push_back(Slot slot) {
            Slot& added = _count < kWithin ? _within[_count] : _beyond.emplace_back();
            added = std::move(slot);
            ++_count;
            return added;
        }

    private:
        static constexpr std::size_t kWithin = 2;
        std::size_t _count = 0;
        std::array<Slot, kWithin> _within;
        std::vector<Slot> _beyond;
    };

    SlotList _funcList;
    StatusSystem _stat;
};

} // namespace brimvale
