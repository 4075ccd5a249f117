/*
 * Listens for a spawner's drop event while active and, on a won roll, has that same spawner make
 * one more object. Active and Disable must name the same event and method, since that pair
 * identifies the listener.
 */
#include "gameplay/effects/SpawnBonusEffects.h"

#include "core/events/ObjectiveEvent.h"
#include "engine/system/Random.h"
#include "gameplay/spawning/Spawner.h"

namespace brimvale {

void SpawnBonusEffect::Active() {
    ObjectiveEvent<Spawner>::AddEvent(_dropEvent, Bind<&SpawnBonusEffect::OnDrop>(*this));
}

void SpawnBonusEffect::Disable() {
    ObjectiveEvent<Spawner>::RemoveEvent(_dropEvent, Bind<&SpawnBonusEffect::OnDrop>(*this));
}

void SpawnBonusEffect::OnDrop(const EventData<Spawner>& event) {
    // The comparison is strict: a value of 30 wins on rolls 0 to 29, and a value of 0 never wins.
    if (Value() > static_cast<float>(Random::Range(0, 100))) SpawnExtra(*event.data);
}

void GoldSpawnBonusEffect::SpawnExtra(Spawner& spawner) {
    spawner.SpawnObject(spawner.goGold);
}

void ItemSpawnBonusEffect::SpawnExtra(Spawner& spawner) {
    spawner.SpawnItem();
}

} // namespace brimvale
