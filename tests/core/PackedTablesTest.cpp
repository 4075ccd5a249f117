/*
 * Looks up, row by row, the item templates, unit skins and sprites that the data tables name, and
 * fails for those a running game cannot find.
 */
#include <gtest/gtest.h>

#include "core/utility/SpriteControl.h"
#include "engine/scene/Template.h"
#include "engine/system/Resources.h"
#include "gameplay/units/Unit.h"
#include "support/game/TestGame.h"
#include "tables/Tables.h"

namespace brimvale::test {
namespace {

// The table tool knows the sprites but not the templates, which only the game's content registers.
TEST(PackedTables, NameTemplatesAndSpritesThatTheGameHas) {
    // Nothing reads this variable, yet it must live through the loops below, which query what it
    // sets up. The checks are EXPECT, not ASSERT, so one run lists every bad row by its key.
    TestGame game;
    for (const RowIngameItem& row : Tables::IngameItem()) {
        EXPECT_NE(Resources::Load<Template>("Prefab/Object/Item/" + row.Prefab), nullptr) << row.Key;
        EXPECT_NE(SpriteControl::GetSprite(row.Path), nullptr) << row.Key;
    }
    for (const RowAvatar& row : Tables::Avatar()) {
        EXPECT_TRUE(Unit::HasSkin(row.Path)) << row.Key;
        EXPECT_NE(SpriteControl::GetSprite(row.Thumnail), nullptr) << row.Key;
    }
    for (const RowWave& row : Tables::Wave()) EXPECT_TRUE(Unit::HasSkin(row.Path)) << row.Key;
    for (const RowItem& row : Tables::Item())
        EXPECT_NE(SpriteControl::GetSprite(row.IconPath), nullptr) << row.Key;
}

} // namespace
} // namespace brimvale::test
