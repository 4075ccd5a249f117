#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace brimvale {

class StageController;
class Template;
class Wave;

/// Brings enemies and pickups into a run: it advances the waves with the stage clock, and drops gold, gems
/// and items around the player.
class Spawner : public Component {
public:
    const Template* goGold = nullptr;
    const Template* goGem = nullptr;

    void Initialize(brimvale::StageController& stageController);

    /// Starts the timed drops.
    void SpawnStart();
    void Dispose();

    /// Both place a pickup near the player, and give null when there is nothing to make one from.
    SceneObject* SpawnObject(const Template* pickup);
    SceneObject* SpawnItem();

    brimvale::StageController* StageController() const { return _stageController.Get(); }
    SceneObject* Target() const { return _target.Get(); }

private:
    void Tick() override;

    /// False if an enabled item has no template.
    bool LoadItemTemplates();
    Routine DropEvery(float interval, std::function<SceneObject*()> drop, std::string_view event);

    Ref<brimvale::StageController> _stageController;
    Ref<SceneObject> _target;
    std::vector<Wave*> _list; // SpawnManager's, which outlives every arena
    float _goldInterval = 0;
    float _gemInterval = 0;
    float _itemInterval = 0;
    std::vector<const Template*> _spawnList;
};

} // namespace brimvale
