/*
 * One name, CheckRow, covers these row types, and the type of the row picks the rules. Nothing is
 * returned: failures go to the Problems inside the RowCheck, whose table and index must be those
 * of the row passed, or the report points to the wrong place.
 */
#pragma once

#include "RowCheck.h"

// The rules for one row of each table.
namespace brimvale::packer {

void CheckRow(const RowWave& row, const RowCheck& check);
void CheckRow(const RowMode& row, const RowCheck& check);
void CheckRow(const RowAvatar& row, const RowCheck& check);
void CheckRow(const RowConfig& row, const RowCheck& check);
void CheckRow(const RowIngameItem& row, const RowCheck& check);
void CheckRow(const RowArtifact& row, const RowCheck& check);
void CheckRow(const RowLocalize& row, const RowCheck& check);
void CheckRow(const RowItem& row, const RowCheck& check);
void CheckRow(const RowProduct& row, const RowCheck& check);
void CheckRow(const RowReward& row, const RowCheck& check);
void CheckRow(const RowMission& row, const RowCheck& check);
void CheckRow(const RowPass& row, const RowCheck& check);
void CheckRow(const RowAchieve& row, const RowCheck& check);
void CheckRow(const RowProgressStage& row, const RowCheck& check);
void CheckRow(const RowTutorial& row, const RowCheck& check);
void CheckRow(const RowTutorialStep& row, const RowCheck& check);

} // namespace brimvale::packer
