/*
 * Feeds the stage clock to the waves and drops pickups on timers of their own. Initialize gathers
 * the target, the item templates, the mode's intervals and the waves, and must run before
 * SpawnStart, which hands the intervals to three separate loops. Tick discards finished waves and
 * advances the rest.
 */
#include "gameplay/spawning/Spawner.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "core/utility/ResourcesCache.h"
#include "engine/base/Log.h"
#include "engine/system/Random.h"
#include "gameplay/run/CurrentMode.h"
#include "gameplay/run/StageController.h"
#include "gameplay/spawning/IngameItemManager.h"
#include "gameplay/spawning/Placement.h"
#include "gameplay/spawning/SpawnManager.h"
#include "gameplay/units/Player.h"

namespace brimvale {

void Spawner::Initialize(brimvale::StageController& stageController) {
    _stageController = stageController;
    _target = stageController.Player()->Object();
    // Giving up here leaves the wave list empty and the intervals at 0, so the run gets neither
    // enemies nor timed drops.
    if (!LoadItemTemplates()) return;

    const RowMode& mode = CurrentMode();
    Log::Info("현재 스포너 스폰난이도 : {}", EnumName(mode.MainDifficult));
    _goldInterval = mode.GoldSpawnInterval;
    _gemInterval = mode.GemSpawnInterval;
    _itemInterval = mode.ItemSpawnInterval;

    // The waves of other modes get no start times, and so finish at once.
    for (Wave& wave : GameManager::Instance().SpawnManager().List()) {
        _list.push_back(&wave);
        if (wave.Row().Mode == mode.MainDifficult) wave.Initialize();
    }
}

bool Spawner::LoadItemTemplates() {
    for (const IngameItemInfo& item : GameManager::Instance().IngameItemManager().List()) {
        const RowIngameItem& row = item.Row();
        if (!row.IsEnabled) continue;
        // The two failures differ: a null template ends the loading and fails it, while an
        // exception costs only this item and the loop goes on.
        try {
            const auto* pickup = ResourcesCache::Load<Template>("Prefab/Object/Item/" + row.Prefab);
            if (!pickup) {
                Log::Error("해당하는 프리팹 호출 불가능!! {}", row.Prefab);
                return false;
            }
            _spawnList.push_back(pickup);
        } catch (const std::exception& failure) {
            Log::Warning("{} 로드 실패", row.Path);
            Log::Warning("{}", failure.what());
        }
    }
    return true;
}

void Spawner::Dispose() {
    for (Wave* wave : _list) wave->Dispose();
    _list.clear();
}

void Spawner::Tick() {
    // Only the pointer is dropped, as the wave itself belongs to SpawnManager. Doing this first
    // spares finished waves a further call.
    std::erase_if(_list, [](const Wave* wave) { return wave->IsFinished(); });
    for (Wave* wave : _list) wave->ProgressAndTimer(_stageController->StageStartTime());
}

void Spawner::SpawnStart() {
    StartRoutine(DropEvery(
        _itemInterval, [this] { return SpawnItem(); }, "OnItemSpawn"));
    StartRoutine(DropEvery(
        _goldInterval, [this] { return SpawnObject(goGold); }, "OnGoldSpawn"));
    StartRoutine(DropEvery(
        _gemInterval, [this] { return SpawnObject(goGem); }, "OnGemSpawn"));
}

// The parameters are taken by value because the routine outlives the call that starts it. The
// event text is only a view, so it must outlast the routine, as the literals in SpawnStart do.
Routine Spawner::DropEvery(float interval, std::function<SceneObject*()> drop, std::string_view event) {
    // An interval of 0 switches this kind of drop off. With 4, the first drop comes after 4
    // seconds, not at once, and the next at about 8.
    while (interval != 0) {
        co_await Seconds(interval);
        // No event is raised when nothing could be made.
        if (drop()) ObjectiveEvent<Spawner>::OnEvent(event, {this});
    }
}

SceneObject* Spawner::SpawnObject(const Template* pickup) {
    if (!pickup) return nullptr;
    SceneObject& object = Instantiate(*pickup);
    // The position is read at the moment of the drop, so drops follow the player around.
    object.SetPosition(_target->Position() + RandomPickupOffset());
    return &object;
}

SceneObject* Spawner::SpawnItem() {
    // The list is empty if no item is enabled or none could be loaded, and there is then nothing
    // to pick from.
    return _spawnList.empty() ? nullptr : SpawnObject(Random::Pick(_spawnList));
}

} // namespace brimvale
