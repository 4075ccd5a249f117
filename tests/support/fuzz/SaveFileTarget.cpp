#include <exception>
#include <memory>

#include "saves/SaveSlot.h"
#include "support/fuzz/FuzzTargets.h"
#include "support/game/TestGame.h"

namespace brimvale::test {

// The bytes, less the first, are one save file, read and taken by its manager as at a start. Whatever the
// manager then holds must save to a text that it can read back.
void FeedSaveFile(std::string_view bytes) {
    if (bytes.empty()) return;
    // The replay test brings its own game; a fuzzer gets one for the life of its process.
    if (!GameManager::HasInstance()) static const auto game = std::make_unique<TestGame>();

    const auto slots = UserData::SaveSlots();
    const UserData::SaveSlot& slot = slots[static_cast<unsigned char>(bytes[0]) % slots.size()];
    slot.Parse(slot.ResetText())();
    try {
        slot.Parse(bytes.substr(1))();
    } catch (const std::exception&) {
        return; // the file is refused and set aside, and the manager keeps what it had
    }
    const std::string saved = slot.SaveText();
    try {
        slot.Parse(saved)();
    } catch (const std::exception& failure) {
        Require(false, std::string("a saved record reads back: ") + failure.what() + " in " + saved);
    }
    Require(slot.SaveText() == saved, "a record read back saves the same");
}

} // namespace brimvale::test
