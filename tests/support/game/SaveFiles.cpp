/*
 * Builds the JSON text of save files and puts it under SaveData, in a file named after the
 * manager.
 */
#include "support/game/SaveFiles.h"

#include <fmt/core.h>

#include <string>

#include "engine/base/Files.h"

namespace brimvale::test {

std::int64_t StoredResetTime(std::chrono::sys_seconds when) {
    using namespace std::chrono;
    const auto ticks =
        duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(when - sys_days(year(1) / 1 / 1));
    // The flag cannot overlap the count: 2030 is about 6.4e17 ticks, far below 2^62, about 4.6e18.
    return ticks.count() | std::int64_t{1} << 62;
}

void WriteSave(const std::filesystem::path& dataDir, std::string_view manager, std::string_view json) {
    std::filesystem::create_directories(dataDir / "SaveData");
    ReplaceFile(dataDir / "SaveData" / (std::string(manager) + ".json"), json);
}

void WriteLastResets(const std::filesystem::path& dataDir, std::chrono::sys_seconds when) {
    const std::string lt = std::to_string(StoredResetTime(when));
    std::string periods = R"({"tpDic":{)";
    for (const char* period : {"None", "Daily", "Weekly", "Monthly", "Yearly"}) {
        periods += fmt::format(R"("{0}":{{"k":"{0}","lt":{1}}},)", period, lt);
    }
    // Overwrites the comma after the last period, which JSON would not allow, with the brace that
    // closes tpDic.
    periods.back() = '}';
    WriteSave(dataDir, "TimePeriodManager", periods + R"(,"list":[]})");
}

} // namespace brimvale::test
