#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brimvale {
class ISystemComponent;
}

namespace brimvale::UserData {

/// A parsed record, or the lack of one. Calling it hands that to its manager.
using PendingLoad = std::function<void()>;

/// One persistent manager as the save files, the cloud and the backup see it: a name and a JSON text.
struct SaveSlot {
    std::string_view key;
    const ISystemComponent& (*Manager)();

    /// The text of the manager's record now, and of a new player's.
    std::string (*SaveText)();
    std::string (*ResetText)();

    /// Changes nothing yet. No text gives no record; a text that is not the record throws SaveFormatError.
    PendingLoad (*Parse)(std::optional<std::string_view> text);
};

/// The eleven persistent managers in load order. Items come first because others read them, and the periods
/// last, so that a new day acts on what was loaded.
std::span<const SaveSlot> SaveSlots();

/// Null for a component that keeps nothing.
const SaveSlot* SaveSlotOf(const ISystemComponent& component);

/// Those of the components that keep something, in the list's order.
std::vector<const SaveSlot*> SaveSlotsOf(const std::vector<ISystemComponent*>& components);

} // namespace brimvale::UserData
