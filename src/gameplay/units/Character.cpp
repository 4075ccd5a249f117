/*
 * Registers, removes and clears a character's functions. Removal only marks a slot, so the indices
 * of a walk in progress stay valid.
 */
#include "gameplay/units/Character.h"

#include "engine/base/Log.h"

namespace brimvale {

ICharacterRegisterFunction& Character::AddFunction(std::unique_ptr<ICharacterRegisterFunction> func) {
    // The function is initialized before it is listed, so no walk meets it unprepared.
    func->Initialize(*this);
    return *_funcList.push_back({std::move(func)}).function;
}

void Character::RemoveFunction(ICharacterRegisterFunction* func) {
    if (!func) {
        Log::Error("존재하지 않는 기능 제거");
        return;
    }
    func->Stop();
    func->Dispose();
    for (std::size_t i = 0; i < _funcList.size(); ++i) {
        if (_funcList[i].function.get() == func) _funcList[i].isRegistered = false;
    }
}

void Character::ClearFunction() {
    // Disposal comes before the unmarking, because the walk skips unregistered slots.
    ForEachFunction([](ICharacterRegisterFunction& function) { function.Dispose(); });
    for (std::size_t i = 0; i < _funcList.size(); ++i) _funcList[i].isRegistered = false;
}

void Character::CallbackDestroy() {
    ClearFunction();
    Unit::CallbackDestroy();
}

} // namespace brimvale
