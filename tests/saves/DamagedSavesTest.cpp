/*
 * Starts the whole game on save folders that hold damaged or unfinished files and checks that it
 * comes up, loads what it can and keeps what it cannot read. The folder links the steps of each
 * test: files go in first, because the game takes its records while it starts, then the game runs
 * in a process of its own, and what it left on disk is looked at last. The first test sends one
 * table of damages through the same steps.
 */
#include <gmock/gmock.h>

#include <functional>

#include "core/events/ObjectiveEvent.h"
#include "progression/artifacts/ArtifactManager.h"
#include "progression/difficulty/GameDifficultModeManager.h"
#include "progression/items/ItemManager.h"
#include "progression/missions/MissionManager.h"
#include "progression/shop/ProductManager.h"
#include "progression/skins/AvatarManager.h"
#include "saves/SaveFolder.h"
#include "support/basic/OwnProcess.h"
#include "support/game/TestGame.h"

namespace brimvale::test {
namespace {

namespace fs = std::filesystem;

/// A record that every case keeps beside its damaged file, to show that the rest still loads.
constexpr const char* kGoodGems = R"({"list":[{"k":"gem","v":77,"m":80}]})";

// The item is used without a null check, so the name has to be one that the game knows, such as
// gold or gem.
std::int64_t Count(GameManager& game, const char* item) {
    return game.ItemManager().GetItem(item)->Value();
}

struct Damage {
    const char* name;
    const char* key;
    std::string text;
    bool setAside; // the file could not be read as its record at all
    // The default does nothing, so a row may end at setAside and get just the checks that all rows
    // share.
    std::function<void(GameManager&)> check = [](GameManager&) {};
};

std::vector<Damage> Damages() {
    return {
        // Files that are not their record: kept for recovery, and the manager starts afresh.
        {"cut off", "ArtifactManager", R"({"list":[{"k":"gold_regen","io":tr)", true},
        {"empty", "AvatarManager", "", true},
        {"not an object", "ProductManager", "[1,2,3]", true},
        {"a value of the wrong kind", "ProductManager", R"({"data":[{"k":"free_gold","c":"two","cl":1}]})",
         true},
        {"a number too large for its field", "AvatarManager", R"({"ci":99999999999,"list":[]})", true},
        {"not UTF-8", "PassManager", "{\"list\":[{\"k\":\"\xff\xfe\"}]}", true},
        {"nested beyond reason", "TutorialManager", std::string(5000, '[') + std::string(5000, ']'), true},
        // Content that makes no sense: logged and skipped, and the rest of the file loads.
        {"a null row", "ItemManager", R"({"list":[null,{"k":"gold","v":70,"m":70}]})", false,
         [](GameManager& game) { EXPECT_EQ(Count(game, "gold"), 70); }},
        {"an unknown dictionary key", "GameDifficultModeManager",
         R"({"dictionary":{"insane":{"ms":5},"easy":{"ms":42},"gem":7}})", false,
         [](GameManager& game) { EXPECT_EQ(game.GameDifficultModeManager().MaxScore(), 42); }},
        {"a skin index out of range", "AvatarManager", R"({"ci":99,"list":[{"k":"face_2","io":true}]})",
         false,
         [](GameManager& game) {
             // 99 names no skin, so the index falls back to 0, while the row beside it still
             // counts: face_2, second in the list, is owned.
             EXPECT_EQ(game.AvatarManager().AvatarIndex(), 0);
             EXPECT_TRUE(game.AvatarManager().List()[1]->IsOwn());
         }},
        {"rows of removed keys", "ArtifactManager",
         R"({"list":[{"k":"gone","io":true,"lv":1,"exp":0},{"k":"magnet_range","io":true,"lv":2,"exp":1}]})",
         false, [](GameManager& game) { EXPECT_EQ(game.ArtifactManager().List()[1]->Level(), 2); }},
        {"a level past the top and a negative count", "ArtifactManager",
         R"({"list":[{"k":"gold_regen","io":true,"lv":1000,"exp":-4}]})", false,
         [](GameManager& game) {
             const ArtifactInfo& artifact = *game.ArtifactManager().List()[0];
             // 1000 is cut to the top level and -4 is raised to 0, rather than the row being
             // dropped.
             EXPECT_EQ(artifact.Level(), artifact.MaxLevel());
             EXPECT_EQ(artifact.CurrentExp(), 0);
         }},
        {"keys unknown and missing", "ProductManager",
         R"({"data":[{"k":"free_gold","cl":3,"x":5}],"more":true})", false,
         [](GameManager& game) {
             // The row lacks c and carries an unknown x, yet its cl of 3 arrives.
             EXPECT_EQ(game.ProductManager().GetProductInfo("free_gold")->Cumulative(), 3);
         }},
        {"missions of no row", "MissionManager",
         R"({"list":[{"k":null,"p":-1,"ir":true},null,{"k":"nope"}]})", false},
        {"achievements past their last tier", "AchieveManager",
         R"({"list":[{"k":"play","p":9223372036854775807,"rc":9223372036854775807},{"k":"x","rc":-3}]})",
         false},
        {"pass rows of no step", "PassManager",
         R"({"list":[{"k":null},null],"category":[null,{"k":"hard","ip":true}]})", false},
        {"tutorials of no row", "TutorialManager", R"({"data":[{"k":"nope"},null,{}]})", false},
        {"periods at the ends of time", "TimePeriodManager",
         R"({"tpDic":{"Daily":{"k":"Daily","lt":-1},"Weekly":{"k":"Weekly","lt":9223372036854775807},"Hourly":{}},"list":[{"k":"x","lt":1}]})",
         false},
        {"a profile of odd numbers", "UserProfileInfoManager",
         R"({"PlayTimeRewardData":{"pt":-1e30,"c":-5},"GameProgressData":{"c":[null,{"k":"nope","ic":true}]},"ia":true})",
         false},
    };
}

// No save file, whatever it holds, stops the game from starting; what cannot be read is kept aside, not lost.
TEST(DamagedSaves, NoFileStopsTheStart) {
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.name);
        TempFolder folder;
        const SaveFolder saves(folder / "data");
        saves.Write(damage.key, damage.text);
        // Skipped when the damaged file is ItemManager itself, since this would overwrite it. The
        // string_view makes == compare letters; two plain char pointers would compare addresses.
        if (std::string_view(damage.key) != "ItemManager") saves.Write("ItemManager", kGoodGems);

        InOwnProcess([&] {
            TestGame game({.dataDir = folder / "data"});
            EXPECT_TRUE(game->IsInitialized());
            if (std::string_view(damage.key) != "ItemManager") {
                EXPECT_EQ(Count(*game.operator->(), "gem"), 77);
            }
            damage.check(*game.operator->());
            // The autosave comes every twenty seconds, so 21 is enough for one, and the parse
            // after this process relies on the file it writes.
            game.Wait(21); // for the autosave
        });

        const fs::path kept = saves.Path() / "Damaged" / (std::string(damage.key) + ".json");
        // Compared both ways: a file that was read but held senseless rows must leave no copy.
        EXPECT_EQ(fs::exists(kept), damage.setAside);
        if (damage.setAside) {
            EXPECT_EQ(ReadFile(kept), damage.text);
        }
        // Json throws on text that does not parse, so a cut-off or empty file still in place would
        // fail here.
        EXPECT_NO_THROW(saves.Json(damage.key)); // written anew
    }
}

TEST(DamagedSaves, EveryDamagedCopyIsKept) {
    TempFolder folder;
    const SaveFolder saves(folder / "data");
    for (const char* text : {"{", "[", "{\"list\":"}) {
        saves.Write("ItemManager", text);
        InOwnProcess([&] { TestGame game({.dataDir = folder / "data"}); });
    }
    const fs::path kept = saves.Path() / "Damaged";
    EXPECT_EQ(ReadFile(kept / "ItemManager.json"), "{");
    // The first copy has the plain name and later ones count from 2, so a repeated failure
    // overwrites none of them.
    EXPECT_EQ(ReadFile(kept / "ItemManager.2.json"), "[");
    EXPECT_EQ(ReadFile(kept / "ItemManager.3.json"), "{\"list\":");
}

// Something that fails while a manager takes its record, here a screen that cannot show a loaded skin.
TEST(DamagedSaves, AManagerThatFailsOnItsRecordDoesNotStopTheStart) {
    TempFolder folder;
    const SaveFolder saves(folder / "data");
    // This text parses without trouble, so the exception thrown below is what makes the load fail.
    const std::string skins = R"({"ci":2,"list":[{"k":"face_3","io":true}]})";
    saves.Write("AvatarManager", skins);
    saves.Write("ItemManager", kGoodGems);

    InOwnProcess([&] {
        struct Failing : Tracked {
            void On(const EventData<AvatarInfo>& skin) {
                if (skin.data->Row().Key == "face_3") throw std::runtime_error("no picture of face_3");
            }
        } failing;
        // Bound before the game is built, because the record is handed over during the start. The
        // listener is also declared first, so it outlives the game.
        ObjectiveEvent<AvatarInfo>::AddEvent(EObjectEvent::OnUpdateAvatarInfo, Bind<&Failing::On>(failing));
        TestGame game({.dataDir = folder / "data"});
        EXPECT_TRUE(game->IsInitialized());
        EXPECT_EQ(Count(*game.operator->(), "gem"), 77);
        EXPECT_THAT(game.LogText(),
                    testing::HasSubstr("UserDataManager Initialize failed: no picture of face_3"));
    });
    // The record was readable, but a failed hand-over sets it aside too, with its text unchanged.
    EXPECT_EQ(ReadFile(saves.Path() / "Damaged" / "AvatarManager.json"), skins);
}

// A first start has no save folder. A write that was cut short leaves its temporary file, which is not
// progress either; any other file means that the player has played before.
TEST(DamagedSaves, AnUnfinishedWriteIsNotTakenForProgress) {
    const struct {
        const char* file;
        bool loaded;
    } cases[] = {{"", false}, {"ItemManager.json.tmp", false}, {"notes.txt", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TempFolder folder;
        const SaveFolder saves(folder / "data");
        // The empty name stands for a first start: nothing is created, not even the folder.
        if (*c.file) {
            fs::create_directories(saves.Path());
            // The gems go under a name that is no save file's, so the count of 0 below shows that
            // neither file was read as one.
            ReplaceFile(saves.Path() / c.file, kGoodGems);
        }
        InOwnProcess([&] {
            TestGame game({.dataDir = folder / "data"});
            EXPECT_EQ(Count(*game.operator->(), "gem"), 0);
            // Only a load announces the new day that draws the missions.
            EXPECT_EQ(!game->MissionManager().ActiavteList().empty(), c.loaded);
        });
    }
}

} // namespace
} // namespace brimvale::test
