/*
 * Plays an artifact draw through the lobby's buttons and checks the timing of its sound by the
 * names of the clips in the sound manager's active list.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/sound/SFXObject.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "progression/items/ItemManager.h"
#include "support/game/TestGame.h"

namespace brimvale::test {
namespace {

std::vector<std::string> Playing() {
    std::vector<std::string> names;
    for (const Ref<SFXObject>& sound : SoundManager::ActivateList())
        names.push_back(sound->Object().Require<AudioSource>().clip->Name());
    return names;
}

TEST(Sounds, ADrawnArtifactIsRevealedWithItsChime) {
    TestGame game;
    game->ItemManager().GetItem("gold")->SetValue(1000);
    game.Play("tap btnArtifact\nwait 1\ntap btnGold\nwait 0.05");
    // The chime must wait for the reveal: none at 0.05 seconds after the tap, and exactly one 0.3
    // seconds later, so a doubled sound fails as well.
    EXPECT_EQ(std::ranges::count(Playing(), "Draw_Reveal"), 0);
    game.Wait(0.3);
    EXPECT_EQ(std::ranges::count(Playing(), "Draw_Reveal"), 1);
}

} // namespace
} // namespace brimvale::test
