#pragma once

#include <string_view>

#include "core/events/EventData.h"
#include "gameplay/effects/ArtifactBase.h"

namespace brimvale {

class Spawner;

/// Gives each timed drop of one kind a chance, in percent, of bringing a second one.
class SpawnBonusEffect : public ArtifactBase {
public:
    void Active() final;
    void Disable() final;

protected:
    explicit SpawnBonusEffect(std::string_view dropEvent) : _dropEvent(dropEvent) {}

private:
    void OnDrop(const EventData<Spawner>& event);
    virtual void SpawnExtra(Spawner& spawner) = 0;

    std::string_view _dropEvent;
};

class GoldSpawnBonusEffect final : public SpawnBonusEffect {
public:
    GoldSpawnBonusEffect() : SpawnBonusEffect("OnGoldSpawn") {}

private:
    void SpawnExtra(Spawner& spawner) override;
};

class ItemSpawnBonusEffect final : public SpawnBonusEffect {
public:
    ItemSpawnBonusEffect() : SpawnBonusEffect("OnItemSpawn") {}

private:
    void SpawnExtra(Spawner& spawner) override;
};

} // namespace brimvale
