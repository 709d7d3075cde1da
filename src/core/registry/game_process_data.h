/*
 * Holds one shared set of counters and award flags for the current life, which ResetAllData puts
 * back to its starting values.
 */
#pragma once

#include "foundation/singleton.h"

namespace qianfan {

// This life's progress towards the achievements.
struct GameProcessData {
  static GameProcessData& Instance() { return Singleton<GameProcessData>::Instance(); }
  // Assigns a freshly initialised object, so the counters return to 0 and the flags to true, not
  // false. A new member is reset too, provided its initialiser here is its proper starting value.
  void ResetAllData() { *this = {}; }

  int createIndustryTimes = 0;
  int goToHospitalTimes = 0;
  int industyBankruptTimes = 0;

  // Each is true until its achievement has been awarded in this life.
  bool blcreateIndustryTimes = true;
  bool blgoToHospitalTimes = true;
  bool blindustyBankruptTimes = true;
  bool blOneMillion = true;
  bool blRenowned = true;
  bool blinfamy = true;
  bool blredWhirlwind = true;
  bool blyoungAndPromising = true;
  bool blbeFamousLateInLife = true;
  bool blcoalBoss = true;
  bool blriskDanger = true;
  bool blgoodManage = true;
  bool blChinaChampion = true;
  bool blPremierChampion = true;
  bool blSerieAChampion = true;
  bool blBundesligaChampion = true;
  bool blLaLigaChampion = true;
  bool blFrenchChampion = true;
  bool blGoodStudentParents = true;
  bool blSonAndDaughter = true;
  bool blGodFavoredOne = true;
  bool blTimesFigures = true;
  bool blBoxofficeChampion = true;
  bool blKingofrottentablets = true;
  bool blArtist = true;
};

}  // namespace qianfan
