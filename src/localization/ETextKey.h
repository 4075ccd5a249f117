#pragma once

#include "engine/base/Enum.h"

namespace brimvale {

/// The texts that code asks for by name. A member's name is its key in the Localize table, which
/// holds further keys for labels, products and tutorials.
BRIMVALE_ENUM(ETextKey, None, LobbyTimeDesc, SocialLife, SocialLifenormal, SocialLifegem, System_1, System_2,
              System_3, System_4, System_5, System_6, T_Upgrade, T_Sec, T_Dec_1, T_Dec_2, T_Dec_3, T_Dec_4,
              T_Dec_5, T_Dec_6, T_Dec_7, T_Dec_8, T_Dec_9, T_Dec_10, T_Dec_11, T_Dec_12, T_Dec_13, T_Dec_14,
              T_Dec_15, T_Dec_16, T_Dec_17, T_Dec_18, T_Dec_19, T_Dec_20, T_Dec_21, T_Dec_22, T_Dec_23,
              T_Dec_24, T_Dec_25, T_Item_Dec_1, T_Item_Dec_2, T_Item_Dec_3, T_Item_Dec_4, T_Item_Dec_5,
              T_Item_Dec_6, face_1, face_2, face_3, face_4, face_5, face_6, face_7, face_8, face_9_0, face_10,
              face_11, face_12, face_13, face_14, face_1_D, face_2_D, face_3_D, face_4_D, face_5_D, face_6_D,
              face_7_D, face_8_D, face_9_0_D, face_10_D, face_11_D, face_12_D, face_13_D, face_14_D, T_1, T_2,
              T_3, T_4, T_5, T_6, T_7, T_8, T_9, T_10, T_11, T_12, T_1_D, T_2_D, T_3_D, T_4_D, T_5_D, T_6_D,
              T_7_D, T_8_D, T_9_D, T_10_D, T_11_D, T_12_D, T_MAX, T_BuyRoll, T_BuyRoll_D, T_BuyRoll_D2,
              T_Pack_01, T_Pack_02, T_Pack_03, T_Pack_04, T_Pack_05, T_Rank, T_Ingame_1, T_Ingame_2,
              T_Ingame_3, T_Ingame_4, T_Ingame_5, T_Ingame_6, Korean, En, Zh, Jp, NotEnough_Item, gold, gem,
              dailyGemTicket, dailyArtifactAds, dailyArtifactGold, artifactKey, NotEnough_Exp, GachaRate_Desc,
              MaxSurvivorTime, Challenge, Select, Buy, ServiceCenter, Recive, Legal_Withdrawal,
              Legal_Withdrawal_Desc, Give_Up, Time_Mission_Clear, Time_Mission_Fail, Details_View,
              Start_Mission_Desc, Mission_Play_Attempt_Desc, Mission_Survive_Time_Desc,
              Mission_Consum_Gold_Desc, Mission_Consum_Gem_Desc, Mission_Dead_Attempt_Desc,
              Achieve_Dead_Attempt_Desc, Achieve_Survive_Time_Desc, Achieve_Consum_Gold_Desc,
              Achieve_Consum_Gem_Desc, Achieve_Play_Attempt_Desc, Daily_PlayTime_Faile, Daily, Weekly,
              Monthly, Yearly, Savings, SocialLifeVeryHard, SelectData, SelectDataDesc, SelectDeviceData,
              SelectCloudData, Rollback, RollbackDesc, Backup, OK, CANCEL, RETRY, YES, NO, DAILY_TT, COPY_ID)

} // namespace brimvale
