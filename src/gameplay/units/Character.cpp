#include "gameplay/units/Character.h"

#include "engine/base/Log.h"

namespace brimvale {

ICharacterRegisterFunction& Character::AddFunction(std::unique_ptr<ICharacterRegisterFunction> func) {
    func->Initialize(*this);
    _funcList.push_back({std::move(func)});
    return *_funcList.back().function;
}

void Character::RemoveFunction(ICharacterRegisterFunction* func) {
    if (!func) {
        Log::Error("존재하지 않는 기능 제거");
        return;
    }
    func->Stop();
    func->Dispose();
    for (Slot& slot : _funcList) {
        if (slot.function.get() == func) slot.isRegistered = false;
    }
}

void Character::ClearFunction() {
    ForEachFunction([](ICharacterRegisterFunction& function) { function.Dispose(); });
    for (Slot& slot : _funcList) slot.isRegistered = false;
}

void Character::CallbackDestroy() {
    ClearFunction();
    Unit::CallbackDestroy();
}

} // namespace brimvale
