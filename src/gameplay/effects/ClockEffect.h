/*
 * Holds one speed status and the list of characters that received it, so that ending the effect
 * can undo what it did.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/events/EventData.h"
#include "gameplay/effects/TimedEffect.h"

namespace brimvale {

class Character;
class ICharacter;

/// Slows every enemy, also those that appear while it runs.
class ClockEffect final : public TimedEffect {
public:
    void Initialize(Kind kind) override;
    void Dispose() override;
    void Active() override;
    void Disable() override;

private:
    void OnEnemyCreate(const EventData<Character>& event);
    void AddEffectTarget(ICharacter& character);

    std::shared_ptr<const Status> _effectStatus;
    // Grows in AddEffectTarget and is emptied by Disable; an entry may have become null by then.
    std::vector<Ref<ICharacter>> _effectCharacter;
    float _durationTime = 0;
};

} // namespace brimvale
