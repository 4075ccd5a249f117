/*
 * Builds the constant table that ties each persistent manager to its key and to functions that
 * turn its record into JSON text and back. SlotOf takes the accessor as a template argument, which
 * settles the manager and its record type at compile time, so callers deal only in keys and texts.
 * Loading has two steps: Parse reads the text, and the call it returns hands over the record, so a
 * caller can parse every text before it changes a manager.
 */
#include "saves/SaveSlot.h"

#include <array>
#include <type_traits>

#include "core/GameManager.h"
#include "progression/artifacts/ArtifactManager.h"
#include "progression/difficulty/GameDifficultModeManager.h"
#include "progression/items/ItemManager.h"
#include "progression/missions/AchieveManager.h"
#include "progression/missions/MissionManager.h"
#include "progression/pass/PassManager.h"
#include "progression/periods/TimePeriodManager.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "progression/shop/ProductManager.h"
#include "progression/skins/AvatarManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "saves/RecordJson.h"

namespace brimvale::UserData {
namespace {

/// The slot of the manager that this accessor of GameManager gives.
template <auto Accessor>
struct SlotOf {
    // Looked up on each call, so the table holds no pointer to a manager and can be a compile-time
    // constant.
    static auto& Manager() { return (GameManager::Instance().*Accessor)(); }
    using Data =
        typename std::remove_reference_t<std::invoke_result_t<decltype(Accessor), GameManager&>>::SaveData;

    static PendingLoad Parse(std::optional<std::string_view> text) {
        if (!text) return [] { Manager().LoadUserData(nullptr); };
        // A bad text throws here, before there is anything to call. The record lives inside the
        // closure, so the pointer given to LoadUserData is good only as long as the PendingLoad
        // exists.
        return [record = RecordJson::FromText<Data>(*text)] { Manager().LoadUserData(&record); };
    }

    static constexpr SaveSlot Named(std::string_view key) {
        return {
            .key = key,
            .Manager = []() -> const ISystemComponent& { return Manager(); },
            .SaveText = [] { return RecordJson::ToText(Manager().SaveUserData()); },
            .ResetText = [] { return RecordJson::ToText(Manager().ResetData()); },
            .Parse = &Parse,
        };
    }
};

// A key also names the save file and the entry in the backup. If one is renamed, the existing file
// is no longer found and its manager loads no record.
constexpr std::array kSlots{
    SlotOf<&GameManager::ItemManager>::Named("ItemManager"),
    SlotOf<&GameManager::AvatarManager>::Named("AvatarManager"),
    SlotOf<&GameManager::ArtifactManager>::Named("ArtifactManager"),
    SlotOf<&GameManager::GameDifficultModeManager>::Named("GameDifficultModeManager"),
    SlotOf<&GameManager::MissionManager>::Named("MissionManager"),
    SlotOf<&GameManager::AchieveManager>::Named("AchieveManager"),
    SlotOf<&GameManager::UserProfileInfoManager>::Named("UserProfileInfoManager"),
    SlotOf<&GameManager::PassManager>::Named("PassManager"),
    SlotOf<&GameManager::TutorialManager>::Named("TutorialManager"),
    SlotOf<&GameManager::ProductManager>::Named("ProductManager"),
    SlotOf<&GameManager::TimePeriodManager>::Named("TimePeriodManager"),
};

} // namespace

std::span<const SaveSlot> SaveSlots() {
    return kSlots;
}

const SaveSlot* SaveSlotOf(const ISystemComponent& component) {
    for (const SaveSlot& slot : kSlots) {
        // Compares addresses, so it finds the very manager that GameManager holds, not another
        // object of its type.
        if (&slot.Manager() == &component) return &slot;
    }
    return nullptr;
}

std::vector<const SaveSlot*> SaveSlotsOf(const std::vector<ISystemComponent*>& components) {
    std::vector<const SaveSlot*> slots;
    // The pointers must not be null. A component listed twice gives its slot twice.
    for (const ISystemComponent* component : components) {
        if (const SaveSlot* slot = SaveSlotOf(*component)) slots.push_back(slot);
    }
    return slots;
}

} // namespace brimvale::UserData
