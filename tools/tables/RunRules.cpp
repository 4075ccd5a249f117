/*
 * Holds the rules for waves, modes, in-game items, avatars and artifacts. They match names against
 * the sprite set and keys against the Item and Localize tables, which must be loaded by then. A
 * failed rule does not stop the ones after it.
 */
#include "RowRules.h"

namespace brimvale::packer {

void CheckRow(const RowWave& row, const RowCheck& check) {
    check.Sprite("Path", row.Path);
    check.Keyword("SpawnType", row.SpawnType, {"out", "outline", "near", "player", "verynear", "all"});
    check.Keyword("MonsterType", row.MonsterType,
                  {"straight", "BulletStraight", "irregular", "BulletTrakingStraight", "pulseChase",
                   "pattern3", "drop", "line"});
    // The parsed values of these three lists are dropped; what counts is that each parses and is
    // not empty.
    check.List("SpawnStartDelay", row.SpawnStartDelay, ParseUtility::ToFloatArray);
    check.List("MonsterSpeedRange", row.MonsterSpeedRange, ParseUtility::ToFloatArray);
    check.List("SpawnCountRange", row.SpawnCountRange, ParseUtility::ToIntArray);
    // A list that fails to parse comes back empty, so the loop is skipped. Zero is allowed, and
    // each negative entry is a problem of its own.
    for (const int size : check.List("SpawnConcurrency", row.SpawnConcurrency, ParseUtility::ToIntArray)) {
        check.Require(size >= 0, "SpawnConcurrency", "a burst cannot have {} enemies", size);
    }
    // Every other SpawnType, even an unknown one, counts as inside and needs IsShowWarning.
    const bool entersFromOutside = row.SpawnType == "out" || row.SpawnType == "outline";
    check.Require(entersFromOutside || row.IsShowWarning, "IsShowWarning",
                  "enemies that appear inside the arena need a warning");
}

void CheckRow(const RowMode& row, const RowCheck& check) {
    check.Text("Name", row.Name);
    check.Item("NeedProduct", row.NeedProduct);
}

void CheckRow(const RowIngameItem& row, const RowCheck& check) {
    check.Sprite("Path", row.Path);
    check.Text("Desc", row.Desc);
}

void CheckRow(const RowAvatar& row, const RowCheck& check) {
    check.Sprite("Path", row.Path);
    check.Sprite("Thumnail", row.Thumnail);
    check.Item("Product", row.Product);
    check.Text("Name", row.Name);
    check.Text("Desc", row.Desc);
}

void CheckRow(const RowArtifact& row, const RowCheck& check) {
    check.Text("Name", row.Name);
    check.Text("Desc", row.Desc);
    check.Sprite("Image", row.Image);
}

} // namespace brimvale::packer
