/*
 * Lists the keys of the event bus, whose registry for each payload type keeps an array with one
 * handler list for each key.
 */
#pragma once

#include "engine/base/Enum.h"

namespace brimvale {

// ObjectiveEvent casts a key straight to an array index, with no range check, so a key must be one
// of these values. A handler hears a raise only if both key and payload type match.
BRIMVALE_ENUM(EObjectEvent, None, OnGameManagerInitialize, OnAwakeLobbyCanvas, OnAwakeIngameCanvas,
              OnPlayerUpdate, OnPlayerDead, OnPlayerRevive, OnGameStart, OnGameFinished, OnGamePlayStart,
              OnGamePlayFinished, OnEnemyColliderEffect, OnEnemyCreate, OnEnemyDestroy, OnObjectDestroy,
              OnUpdateItem, OnUpdateDifficult, OnUpdateUserData, OnUpdateArtifactInfo, OnUpdateAvatarInfo,
              OnUpdateUserInfo, OnHitShield, OnUpdateEffect, OnChangeCountryLanguage, OnStartRequestPurchase,
              OnFinishedRequestPurchase, OnUpdateProduct, OnUpdateMissionInfo, OnUpdateAchieveInfo,
              MissionProgress, OnTimePeriodExpired, OnUpdatePlayTimeReward, OnUpdatePass, OnUpdateSetting,
              OnFinishedLoadLocalData, OnFinishedLoadCloudData, OnActiveReddot, OnDisableReddot,
              OnSuccessGoogleLogin, OnTutorialStepStart, OnTutorialStepFinished, OnTutorialStart,
              OnTutorialFinished, OnUpdateSynchronization, OnMouseDown)

} // namespace brimvale
