#include "services/local/LocalServices.h"

#include "engine/system/Device.h"
#include "engine/system/Settings.h"

namespace brimvale {
namespace {

std::filesystem::path ConfiguredFile() {
    const std::filesystem::path named = Settings::Text("accountStore");
    // Made absolute, so that SQLite cannot take the name for one of its special ones.
    return std::filesystem::absolute(named.empty() ? Device::DataFolder() / "accounts.db" : named);
}

LocalGamesService::Player ConfiguredPlayer() {
    if (const std::string id = Settings::Text("playerId"); !id.empty()) return {id, id};
    return {Device::Id(), "Player " + Device::Id().substr(0, 4)};
}

} // namespace

LocalServices::LocalServices() : LocalServices(ConfiguredFile(), ConfiguredPlayer()) {}

LocalServices::LocalServices(std::filesystem::path accountFile, LocalGamesService::Player player)
    : _store(std::move(accountFile)), _games(_store, std::move(player)) {}

} // namespace brimvale
