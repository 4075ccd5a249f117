#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "BuiltTemplates.h"
#include "core/sound/AnimationEventCaller.h"
#include "core/utility/SpriteControl.h"
#include "engine/audio/AudioClip.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/system/Resources.h"
#include "engine/ui/Text.h"
#include "gameplay/effects/OnDeadEffect.h"
#include "gameplay/run/PlayerManager.h"
#include "localization/LocalizeText.h"
#include "popups/UiBtnShowDepth.h"
#include "popups/UiSystemTextPopup.h"
#include "progression/tutorial/TutorialAbleObject.h"
#include "screens/lobby/UiLobbyCanvas.h"
#include "screens/lobby/UiShopProductCell.h"
#include "support/game/TestGame.h"
#include "tables/Tables.h"

namespace brimvale::test {
namespace {

bool HasText(std::string_view key) {
    return Tables::Localize().ContainsKey(key);
}

bool HasTemplate(std::string_view path) {
    return Resources::Load<Template>(path) != nullptr;
}

bool HasClip(std::string_view path) {
    return Resources::Load<AudioClip>(path) != nullptr;
}

bool HasSprite(std::string_view name) {
    return SpriteControl::GetSprite(name) != nullptr;
}

TEST(NamedAssets, EveryTextKeyMemberHasATextInEveryLanguage) {
    TestGame game;
    for (const ETextKey member : kEnumMembers<ETextKey>) {
        if (member == ETextKey::None) continue;
        const RowLocalize* row = Tables::Localize().Get(EnumName(member));
        if (!row) {
            ADD_FAILURE() << "no text " << EnumName(member);
            continue;
        }
        for (const std::string* text : {&row->Korean, &row->En, &row->Zh, &row->Jp})
            EXPECT_FALSE(text->empty()) << EnumName(member);
    }
}

// What the scene and template builders wire in by name: the texts of their captions, the popups that their
// buttons open, the effects that their objects leave behind, the clips that they play, the products that the
// shop sells and the steps that tutorials point at.
TEST(NamedAssets, EveryTemplateBuildsAndNamesOnlyWhatExists) {
    TestGame game;
    const BuiltTemplates built;
    for (const auto& [path, failure] : built.Failures()) ADD_FAILURE() << path << ": " << failure;

    int captions = 0;
    int musicPlayers = 0;
    std::set<std::string> products;
    std::set<std::string> tutorialTargets;
    built.ForEachObject([&](const std::string& path, const SceneObject& object) {
        const std::string where = path + " " + object.Name();
        if (const auto* caption = object.Get<LocalizeText>()) {
            const std::string key = caption->key.empty() ? EnumName(caption->textKey) : caption->key;
            if (key != EnumName(ETextKey::None)) {
                EXPECT_TRUE(HasText(key)) << where << " shows the missing text " << key;
                ++captions;
            }
        }
        if (const auto* button = object.Get<UiBtnShowDepth>()) {
            EXPECT_TRUE(HasTemplate("Prefab/Ui/" + button->popupPath))
                << where << " opens " << button->popupPath;
        }
        if (const auto* effect = object.Get<OnDeadEffect>()) {
            EXPECT_TRUE(HasTemplate("Prefab/Fx/" + effect->path)) << where << " leaves " << effect->path;
        }
        if (const auto* sounds = object.Get<AnimationEventCaller>()) {
            EXPECT_TRUE(sounds->clip1 || sounds->clip2 || sounds->clip3) << where << " plays no clip";
        }
        if (const auto* cell = object.Get<UiShopProductCell>()) {
            EXPECT_TRUE(Tables::Product().ContainsKey(cell->productKey))
                << where << " sells " << cell->productKey;
            products.insert(cell->productKey);
        }
        if (const auto* tutorial = object.Get<TutorialAbleObject>();
            tutorial && !tutorial->tutorialKey.empty()) {
            EXPECT_TRUE(Tables::Tutorial().ContainsKey(tutorial->tutorialKey)) << where;
        }
        for (const auto& component : object.Components()) {
            if (const auto* target = dynamic_cast<const ITutorialObjectAble*>(component.get())) {
                for (const std::string& step : target->StepKey()) {
                    EXPECT_TRUE(Tables::TutorialStep().ContainsKey(step)) << where << " points at " << step;
                    tutorialTargets.insert(step);
                }
            }
        }
        if (const auto* arena = object.Get<PlayerManager>()) {
            ++musicPlayers;
            EXPECT_EQ(arena->bgmClips.size(), kEnumMembers<EDifficulty>.size()) << where;
            for (const AudioClip* clip : arena->bgmClips) EXPECT_NE(clip, nullptr) << where << " lacks music";
        }
        if (const auto* lobby = object.Get<UiLobbyCanvas>()) {
            ++musicPlayers;
            ASSERT_FALSE(lobby->bgmClips.empty()) << where;
            EXPECT_NE(lobby->bgmClips[0], nullptr) << where << " lacks music";
        }
    });
    EXPECT_GT(captions, 100);
    EXPECT_EQ(musicPlayers, 2);
    // A product with no cell cannot be bought, and a step with no target waits for ever.
    for (const RowProduct& row : Tables::Product()) EXPECT_TRUE(products.contains(row.Key)) << row.Key;
    for (const RowTutorialStep& row : Tables::TutorialStep()) {
        if (row.Command != "TextCover") {
            EXPECT_TRUE(tutorialTargets.contains(row.Key)) << row.Key;
        }
    }
}

TEST(NamedAssets, EverySystemMessageHasItsTemplate) {
    TestGame game;
    // Any other type is the plain message.
    for (const int type : {UiSystemTextPopup::kNotice, UiSystemTextPopup::kPickup, 0}) {
        const UiSystemTextPopup& popup = UiSystemTextPopup::ShowPopup(type, ETextKey::OK);
        EXPECT_EQ(popup.tmpMessage->text, "OK") << type;
    }
}

// A map names its ground and scenery only when it is first shown, and a run shows one of the four.
TEST(NamedAssets, EveryArenaMapHasItsGroundAndScenery) {
    TestGame game;
    game.Play("tap btnStart\nwait 1");
    const auto* arena = World::Current().FindFirst<PlayerManager>();
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->goMap.size(), kEnumMembers<EDifficulty>.size());
    for (const Ref<SceneObject>& map : arena->goMap) {
        map->SetActive(true);
        game.Frame();
        const auto* ground = map->Get<SpriteRenderer>();
        EXPECT_TRUE(ground && ground->sprite) << map->Name();
        EXPECT_GT(map->Components().size(), 3u) << map->Name();
        map->SetActive(false);
    }
}

/// A call that names an asset with a string literal as one of its first arguments, and where that name leads.
struct NamingCall {
    const char* what;
    std::string_view call;
    std::function<bool(const std::string&)> exists;
    int argumentsBefore = 0;
};

std::vector<NamingCall> NamingCalls() {
    const auto under = [](std::string folder, auto exists) {
        return
            [folder = std::move(folder), exists](const std::string& name) { return exists(folder + name); };
    };
    return {
        {"sound", "ActiveSound", under("Sound/", HasClip)},
        {"clip", "Load<AudioClip>", HasClip},
        {"sprite", "GetSprite", HasSprite},
        {"sprite", "SpriteNamed", HasSprite},
        {"scene", "LoadScene", under("Scene/", HasTemplate)},
        {"popup", "ShowPopup", under("Prefab/Ui/", HasTemplate)},
        {"effect", "EffectAnimationObject::Show", under("Prefab/Fx/", HasTemplate)},
        {"effect", "EffectAnimationObject::ShowAt", under("Prefab/Fx/", HasTemplate)},
        {"text", "GetLocalize", HasText},
        {"text", "SetLocalizeInfo", HasText},
        {"message", "UiSystemTextPopup::ShowPopup", HasText, 1},
    };
}

bool IsNamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The literals that calls of that name take, past an optional template argument and the arguments before.
std::vector<std::string> LiteralsIn(std::string_view text, const NamingCall& call) {
    std::vector<std::string> names;
    for (auto at = text.find(call.call); at != text.npos; at = text.find(call.call, at + 1)) {
        if (at > 0 && IsNamePart(text[at - 1])) continue;
        std::size_t i = at + call.call.size();
        if (i < text.size() && text[i] == '<') i = std::min(text.find('>', i), text.size() - 1) + 1;
        if (i >= text.size() || text[i] != '(') continue;
        for (int skipped = 0; skipped < call.argumentsBefore && i != text.npos; ++skipped)
            i = text.find(',', i + 1);
        i = text.find_first_not_of(" \t\n", i + 1);
        if (i == text.npos || text[i] != '"') continue;
        names.emplace_back(text.substr(i + 1, text.find('"', i + 1) - i - 1));
    }
    return names;
}

/// Every literal that is a template's path, such as "Prefab/Object/Unit/Player".
std::vector<std::string> TemplatePathsIn(std::string_view text) {
    std::vector<std::string> paths;
    for (const std::string_view start : {"\"Prefab/", "\"prefab/"}) {
        for (auto at = text.find(start); at != text.npos; at = text.find(start, at + 1))
            paths.emplace_back(text.substr(at + 1, text.find('"', at + 1) - at - 1));
    }
    return paths;
}

// Names that code builds at run time come from the tables, which the table tool checks, or from the
// enumerations, which the tests above check; this finds the ones written out in the source.
TEST(NamedAssets, EveryNameWrittenInCodeExists) {
    TestGame game;
    const std::vector<NamingCall> calls = NamingCalls();
    std::map<std::string, int> found;
    std::set<std::string> clips;
    const auto check = [&](const std::string& file, const char* what, const std::string& name, auto exists) {
        // The start of a name or a pattern for one, which code completes.
        if (name.ends_with('/') || name.find('{') != name.npos) return;
        ++found[what];
        clips.insert(std::string(what) == "sound" ? "Sound/" + name : name);
        EXPECT_TRUE(exists(name)) << file << " names the missing " << what << " " << name;
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / "src")) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ostringstream source;
        source << std::ifstream(entry.path()).rdbuf();
        const std::string text = source.str();
        const std::string file = entry.path().filename().string();
        for (const NamingCall& call : calls) {
            for (const std::string& name : LiteralsIn(text, call)) check(file, call.what, name, call.exists);
        }
        for (const std::string& path : TemplatePathsIn(text)) check(file, "template", path, HasTemplate);
    }
    // An effect that nothing plays is a sound that the player never hears.
    for (const AudioClip* clip : Resources::LoadAll<AudioClip>("Sound"))
        EXPECT_TRUE(clips.contains("Sound/" + clip->Name())) << "nothing plays " << clip->Name();
    // A kind that matched nothing has had its calls renamed, and its names would go unchecked.
    for (const char* what :
         {"sound", "clip", "sprite", "scene", "popup", "effect", "text", "message", "template"})
        EXPECT_GT(found[what], 0) << what;
}

} // namespace
} // namespace brimvale::test
