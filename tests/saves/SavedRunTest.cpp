#include <gmock/gmock.h>

#include <fmt/ranges.h>

#include <algorithm>

#include "core/utility/SpriteControl.h"
#include "engine/base/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/effects/EffecManager.h"
#include "gameplay/run/MainController.h"
#include "progression/artifacts/ArtifactManager.h"
#include "progression/difficulty/GameDifficultModeManager.h"
#include "progression/items/ItemManager.h"
#include "progression/missions/MissionManager.h"
#include "progression/skins/AvatarManager.h"
#include "saves/SaveFolder.h"
#include "screens/widgets/UiPlayerSkinImage.h"
#include "support/basic/OwnProcess.h"
#include "support/game/TestGame.h"

namespace brimvale::test {
namespace {

/// What one process leaves for the next to find.
struct Progress {
    std::int64_t gold = 0, gem = 0, score = 0;
    std::string artifact;
    int skin = 0;

    static Progress Of(GameManager& game) {
        Progress progress;
        progress.gold = game.ItemManager().GetItem("gold")->Value();
        progress.gem = game.ItemManager().GetItem("gem")->Value();
        progress.score = game.GameDifficultModeManager().MaxScore();
        for (const ArtifactInfo* artifact : game.ArtifactManager().List()) {
            if (artifact->IsOwn()) progress.artifact = artifact->Row().Key;
        }
        progress.skin = game.AvatarManager().AvatarIndex();
        return progress;
    }
    OrderedJson ToJson() const {
        return {{"gold", gold}, {"gem", gem}, {"score", score}, {"artifact", artifact}, {"skin", skin}};
    }
};

std::int64_t ShownNumber(TestGame& game, std::string_view name) {
    const std::string text = game.Find(name)->Require<Text>().text;
    return ParseNumber<std::int64_t>(text.substr(0, text.find_first_not_of("0123456789,"))).value_or(-1);
}

/// Plays one run of the easy mode with real pointer input, long enough to be paid, and finishes it.
void PlayPaidRun(TestGame& game) {
    game.Play("tap btnStart\nwait 3\npress 270 600\nmove 310 560");
    // Shields keep the character alive well past the mission time; then the enemies are let through.
    const double missionTime = game->MainController().GetMissionTime();
    for (double alive = 0; alive < missionTime + 5; alive += 2) {
        game->EffectManager().ActivateItem(EEffectFunction::Shield);
        game.Play(alive < missionTime / 2 ? "move 230 560\nwait 1\nmove 310 640\nwait 1" : "wait 2");
    }
    game.Play("release\nuntil uiResult");
}

/// How a stored value differs from the shape of its record: an object with exactly these keys in this order,
/// a list whose every row has the shape of the one given (and which has rows, unless none is given), or a
/// value of the given kind.
void CompareShape(const OrderedJson& shape, const OrderedJson& stored, const std::string& where,
                  std::vector<std::string>& differences) {
    const auto differ = [&](std::string_view how) { differences.push_back(where + ": " + std::string(how)); };
    if (shape.is_object()) {
        if (!stored.is_object()) return differ("not an object");
        std::vector<std::string> keys, expected;
        for (const auto& [key, value] : stored.items()) keys.push_back(key);
        for (const auto& [key, value] : shape.items()) expected.push_back(key);
        if (keys != expected)
            return differ(
                fmt::format("keys {} instead of {}", fmt::join(keys, ","), fmt::join(expected, ",")));
        for (const auto& [key, value] : shape.items())
            CompareShape(value, stored[key], where + "." + key, differences);
    } else if (shape.is_array()) {
        if (!stored.is_array()) return differ("not a list");
        if (shape.empty() != stored.empty()) return differ(shape.empty() ? "has rows" : "has no rows");
        for (std::size_t i = 0; i < stored.size(); ++i)
            CompareShape(shape[0], stored[i], fmt::format("{}[{}]", where, i), differences);
    } else if (shape.is_string()           ? !stored.is_string()
               : shape.is_boolean()        ? !stored.is_boolean()
               : shape.is_number_integer() ? !stored.is_number_integer()
                                           : !stored.is_number()) {
        differ(fmt::format("{} is not of the kind of {}", stored.dump(), shape.dump()));
    }
}

// A run's result, and the rest of the player's progress, outlive the process through the save files alone.
TEST(SavedRun, TheNextStartFindsTheRunsResult) {
    TempFolder folder;
    const std::filesystem::path data = folder / "data";

    InOwnProcess([&] {
        TestGame game({.dataDir = data});
        game->ItemManager().GetItem("gold")->AddValue(2000); // meets the condition of the second mode
        game->AvatarManager().List()[1]->SetOwn(true);
        game->AvatarManager().SetCurrentSkin(1);

        PlayPaidRun(game);
        const std::int64_t shownGold = ShownNumber(game, "tmpResult");
        const std::int64_t survived = RoundHalfToEven(game->MainController().PlayerTime());
        EXPECT_GE(survived, game->MainController().GetMissionTime());
        game.Play("tap OnClickFinished\nuntil btnStart");
        EXPECT_GT(shownGold, 0);
        EXPECT_EQ(game->ItemManager().GetItem("gold")->Value(), 2000 + shownGold);
        EXPECT_EQ(game->GameDifficultModeManager().MaxScore(), survived);

        ASSERT_TRUE(game->ArtifactManager().AddRandomExp());
        game.Wait(21); // for the autosave
        ReplaceFile(folder / "first.json", Progress::Of(*game.operator->()).ToJson().dump());
    });

    InOwnProcess([&] {
        TestGame game({.dataDir = data, .date = "2030-01-16T12:00:00Z"});
        const OrderedJson expected = OrderedJson::parse(ReadFile(folder / "first.json"));
        EXPECT_EQ(Progress::Of(*game.operator->()).ToJson(), expected);
        EXPECT_FALSE(game->MissionManager().ActiavteList().empty()); // a new day's missions
        game.Wait(21); // so that every record is written with rows in it
    });

    const SaveFolder saves(data);
    EXPECT_EQ(saves.Json("GameDifficultModeManager")["dictionary"]["easy"]["ms"],
              OrderedJson::parse(ReadFile(folder / "first.json"))["score"]);

    // Every file holds its record's keys, in their order, as compact UTF-8 JSON, and nothing else is there.
    const OrderedJson shapes = OrderedJson::parse(ReadFile(Fixture("save-record-keys.json")));
    std::vector<std::string> files, differences;
    for (const auto& entry : std::filesystem::directory_iterator(saves.Path()))
        files.push_back(entry.path().filename());
    std::ranges::sort(files);
    std::vector<std::string> expectedFiles;
    for (const auto& [key, shape] : shapes.items()) {
        expectedFiles.push_back(key + ".json");
        const std::string text = saves.Text(key);
        EXPECT_EQ(text, OrderedJson::parse(text).dump()) << key;
        CompareShape(shape, OrderedJson::parse(text), key, differences);
    }
    std::ranges::sort(expectedFiles);
    EXPECT_EQ(files, expectedFiles);
    EXPECT_THAT(differences, testing::IsEmpty());
}

void CollectSkinPictures(const SceneObject& object, std::vector<const UiPlayerSkinImage*>& pictures) {
    for (const auto& component : object.Components()) {
        if (const auto* picture = dynamic_cast<const UiPlayerSkinImage*>(component.get()))
            pictures.push_back(picture);
    }
    for (const auto& child : object.Children()) CollectSkinPictures(*child, pictures);
}

// The lobby that the payout returns to shows the new counts and the skin that is worn.
TEST(SavedRun, TheLobbyShowsWhatTheRunPaid) {
    TestGame game;
    game->AvatarManager().List()[2]->SetOwn(true);
    game->AvatarManager().SetCurrentSkin(2);
    game->ItemManager().GetItem("gem")->SetValue(9);
    PlayPaidRun(game);
    game.Play("tap OnClickFinished\nuntil btnStart");

    const auto shown = [&](const char* counter) {
        return game.Find(std::string(counter) + "/tmpValue")->Require<Text>().text;
    };
    EXPECT_EQ(shown("goldInidcator"), std::to_string(game->ItemManager().GetItem("gold")->Value()));
    EXPECT_EQ(shown("gemInidcator"), std::to_string(game->ItemManager().GetItem("gem")->Value()));
    ASSERT_GT(game->ItemManager().GetItem("gold")->Value(), 0);

    game->ItemManager().GetItem("gold")->AddValue(5);
    EXPECT_EQ(shown("goldInidcator"), std::to_string(game->ItemManager().GetItem("gold")->Value()));

    // The pictures of the other modes' scenery wait until their mode is chosen.
    const Sprite* worn =
        SpriteControl::GetSprite(game->AvatarManager().CurrentPlayerbleAvatar().Row().Thumnail);
    ASSERT_NE(worn, nullptr);
    for (const int mode : {0, 1}) {
        game->GameDifficultModeManager().SetMainDifficulty(mode);
        game.Wait(0.5);
        std::vector<const UiPlayerSkinImage*> pictures;
        for (const auto& object : World::Current().Objects()) CollectSkinPictures(*object, pictures);
        std::erase_if(pictures,
                      [](const UiPlayerSkinImage* picture) { return !picture->Object().IsActive(); });
        EXPECT_GE(pictures.size(), 2u);
        for (const UiPlayerSkinImage* picture : pictures) EXPECT_EQ(picture->imgSkin->sprite, worn);
    }
}

} // namespace
} // namespace brimvale::test
