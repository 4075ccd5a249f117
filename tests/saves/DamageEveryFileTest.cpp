#include <gtest/gtest.h>

#include <map>

#include "progression/difficulty/GameDifficultModeManager.h"
#include "saves/SaveFolder.h"
#include "saves/SaveSlot.h"
#include "saves/UserDataManager.h"
#include "support/basic/OwnProcess.h"
#include "support/game/TestGame.h"

// Each of the eleven save files of a returning player, damaged in each way that a device or an editor can
// damage it. Whatever the damage, the game starts, the other ten files load as if nothing had happened, a run
// can be played, and what the game then writes it can read again.
namespace brimvale::test {
namespace {

namespace fs = std::filesystem;

using Texts = std::map<std::string, std::string>;

constexpr const char* kPlayer = "returning-player";
constexpr const char* kRun =
    "tap btnStart\nuntil btnPause\nuntil uiResult\ntap OnClickFinished\nuntil btnStart";

/// A text that the JSON writer cannot make, so that invalid bytes can take its place afterwards.
constexpr std::string_view kInvalidMark = "\x01invalid";

OrderedJson MapLeaves(const OrderedJson& value,
                      const std::function<OrderedJson(const OrderedJson&)>& change) {
    if (value.is_object()) {
        OrderedJson object = OrderedJson::object();
        for (const auto& [key, member] : value.items()) object[key] = MapLeaves(member, change);
        return object;
    }
    if (value.is_array()) {
        OrderedJson list = OrderedJson::array();
        for (const OrderedJson& element : value) list.push_back(MapLeaves(element, change));
        return list;
    }
    return change(value);
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

struct Damage {
    const char* name;
    std::string (*apply)(const std::string& text);
};

const Damage kDamages[] = {
    {"CutShort", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
    {"Empty", [](const std::string&) { return std::string(); }},
    {"WrongTypes",
     [](const std::string& text) {
         return MapLeaves(OrderedJson::parse(text),
                          [](const OrderedJson& leaf) -> OrderedJson {
                              if (leaf.is_string()) return 7;
                              if (leaf.is_boolean()) return "yes";
                              if (leaf.is_number()) return OrderedJson::array({leaf});
                              return OrderedJson::object();
                          })
             .dump();
     }},
    {"Nulls",
     [](const std::string& text) {
         return MapLeaves(OrderedJson::parse(text), [](const OrderedJson&) { return OrderedJson(); }).dump();
     }},
    {"NullRows",
     [](const std::string& text) {
         OrderedJson record = OrderedJson::parse(text);
         for (auto& [key, member] : record.items()) {
             if (member.is_array()) member = OrderedJson::array({nullptr, nullptr});
         }
         return record.dump();
     }},
    {"HugeNumbers",
     [](const std::string& text) {
         int count = 0;
         return MapLeaves(OrderedJson::parse(text),
                          [&](const OrderedJson& leaf) -> OrderedJson {
                              if (!leaf.is_number()) return leaf;
                              if (++count % 2) return 1e300;
                              return std::numeric_limits<std::uint64_t>::max();
                          })
             .dump();
     }},
    {"NegativeNumbers",
     [](const std::string& text) {
         int count = 0;
         return MapLeaves(OrderedJson::parse(text),
                          [&](const OrderedJson& leaf) -> OrderedJson {
                              if (!leaf.is_number()) return leaf;
                              switch (++count % 3) {
                                  case 0: return -1;
                                  case 1: return std::numeric_limits<std::int32_t>::min();
                                  default: return -0.5;
                              }
                          })
             .dump();
     }},
    {"DeepNesting",
     [](const std::string& text) {
         OrderedJson record = OrderedJson::parse(text);
         const std::string deep = std::string(100000, '[') + std::string(100000, ']');
         record[record.begin().key()] = "\x02";
         return Replaced(record.dump(), "\"\\u0002\"", deep);
     }},
    {"InvalidUtf8",
     [](const std::string& text) {
         OrderedJson record = MapLeaves(OrderedJson::parse(text), [](const OrderedJson& leaf) -> OrderedJson {
             return leaf.is_string() ? OrderedJson(std::string(kInvalidMark) + leaf.get<std::string>())
                                     : leaf;
         });
         // A record without texts gets its invalid bytes in a key.
         if (record.dump().find("\\u0001") == std::string::npos) record[std::string(kInvalidMark)] = 1;
         return Replaced(record.dump(), "\\u0001invalid", "\xff\xc3(");
     }},
};

/// Starts the game on the folder and saves at once: the texts say what each manager took from its file.
Texts LoadedTexts(const fs::path& data) {
    InOwnProcess([&] {
        TestGame game({.dataDir = data});
        ASSERT_TRUE(game->IsInitialized());
        game->UserDataManager().RequestLocalSave();
    });
    Texts texts;
    const SaveFolder saves(data);
    for (const UserData::SaveSlot& slot : UserData::SaveSlots())
        texts[std::string(slot.key)] = saves.Text(slot.key);
    return texts;
}

void CopyPlayer(const fs::path& data) {
    fs::create_directories(data / "SaveData");
    for (const auto& file : fs::directory_iterator(Fixture(kPlayer))) fs::copy(file, data / "SaveData");
}

class DamageEveryFile : public testing::TestWithParam<Damage> {};

TEST_P(DamageEveryFile, TheGameStartsWithTheOtherTenAndPlays) {
    TempFolder intactFolder;
    CopyPlayer(intactFolder / "data");
    const Texts intact = LoadedTexts(intactFolder / "data");

    for (const UserData::SaveSlot& slot : UserData::SaveSlots()) {
        const std::string key(slot.key);
        SCOPED_TRACE(key);
        TempFolder folder;

        // What the others load to when this file is missing. A damaged file of the reset periods may still
        // say when the day began, so they may also load as from the intact files.
        const fs::path without = folder / "without";
        CopyPlayer(without);
        fs::remove(SaveFolder(without).File(key));
        const Texts expected = LoadedTexts(without);

        const fs::path data = folder / "data";
        CopyPlayer(data);
        const SaveFolder saves(data);
        const std::string damaged = GetParam().apply(saves.Text(key));
        saves.Write(key, damaged);
        const Texts loaded = LoadedTexts(data);
        for (const auto& [other, text] : expected) {
            if (other != key && loaded.at(other) != intact.at(other)) {
                EXPECT_EQ(loaded.at(other), text) << other << " did not load as it should";
            }
        }
        // A file that could not be read at all is kept, and its manager starts as if it had none.
        const fs::path kept = saves.Path() / "Damaged" / (key + ".json");
        if (fs::exists(kept)) {
            EXPECT_EQ(ReadFile(kept), damaged);
            EXPECT_EQ(loaded.at(key), expected.at(key));
        }

        InOwnProcess([&] {
            TestGame game({.dataDir = data});
            EXPECT_EQ(game.LogText().find("Cannot load"), std::string::npos)
                << "the game wrote what it cannot read";
            game.Play(kRun);
            EXPECT_GT(game->GameDifficultModeManager().MaxScore(), 0) << "no run was played";
            game.Wait(21); // the autosave
        });
        EXPECT_NO_THROW(saves.Json(key));
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, DamageEveryFile, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brimvale::test
