#pragma once

#include <memory>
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

    std::vector<Slot> _funcList;
    StatusSystem _stat;
};

} // namespace brimvale
