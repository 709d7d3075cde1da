#pragma once

#include <cstdint>
#include <string>

#include "engine/base/record_json.h"
#include "foundation/profile/heirloom_records.h"
#include "foundation/profile/on_hook_records.h"
#include "foundation/profile/progression_records.h"

namespace qianfan {

// The profile: everything that outlives one life. The fields' names are the keys of the save, so renaming one loses
// what players have stored under it.
struct LocalSelfJsonData {
  bool tag_onHookFirstInGlobal = false;  // the idle map has been shown
  bool tag_hasGuidIndustry = false;
  bool tag_unlockRollIdentity = false;
  bool tag_FirstTimeInOnHook = false;
  bool tag_FirstTimeIn = false;  // set on naming, used up by the first choice of identity
  bool tag_FirstTimeInQuailifying = false;

  std::string name;  // empty until the player is named
  std::int64_t historicHighMoney = 0;
  int allRound = 0;  // finished lives
  std::int64_t retireMoneyAvg = 0;
  int createIndustryTimes = 0;

  std::string systemFormerTime = "5/23/1949 0:00:00 AM";  // unused
  std::string shareFormerTime = "1949-10-1";              // the day of the last daily reset
  std::string onHookFormerTime = "5/23/2019 0:00:00 AM";  // offline income counts from here
  float onHookMulTimeSurplus = 0;
  float onHookADIncomeTimeSurplus = 0;

  // Counted per day.
  int shareTime = 0;
  int scienceTreeAdTime = 0;
  int OnHookSpeedUpTime = 0;

  std::string language = "ch_sp";  // switches nothing
  int curSeason = 1;
  int wangzheMedalTime = 0;
  std::string gameVersion = "0.0.0";  // of the notice last shown

  // Finished lives by their money and reputation. The four reputation counters are named in reverse.
  int millionaireTime = 0;       // 1,000,000 to 9,999,999
  int multimillionaireTime = 0;  // 10,000,000 to 99,999,999
  int unknownTime = 0;           // reputation 1,000 or more
  int littleFameTime = 0;        // 500 to 999
  int wellKnownTime = 0;         // 60 to 499
  int LegendsTime = 0;           // 1 to 59

  std::string scienceTreeCurLevel;  // JSON of ScienceTree_LeafRoot
  int sciencePoint = 180;           // talent points
  int diamond = 0;
  std::string scienceTreeVersion;
  bool tag_deleteAD = false;
  bool tag_Sound = true;
  bool tag_comment = false;  // the review prompt has been answered
  bool tag_unlockQualifying = false;
  bool tag_unlockFamilyInfluence = false;
  bool tag_unlockHeirloom = false;
  std::string familyInfItemCurLevel;  // JSON of FamilyInfluenceItem_Root
  std::string goodsState;             // JSON of GoodsStateList
  int doublePointTimes = 0;           // today, by sharing
  int doublePointTimes_AD = 0;        // today, by ad
  bool tag_firstInChild = true;       // the children tab's guide is still to come
  bool tag_scienceTreeGuid = false;
  bool tag_onHookGuid = false;
  bool tag_hasExchangePoint = false;

  GiftStateList m_GiftStateList;
  TreasureList heirloomState;
  CurQualifyingMsg m_CurQualifyingMsg;
  OnHookGuidStep m_OnHookGuidStep = OnHookGuidStep::Step1;
  OnHookState m_OnHookState;
  OnHookManagerState m_OnHookManagerState;
  OnHookSoloItemDataState m_OnHookSoloItemDataState;

  // Family members spent in the idle mode.
  int costMillionaire = 0;
  int costMultiMillionaire = 0;
  int costBillionaire = 0;

  // Achievements.
  int oneHundredMillion = 0;
  int entrepreneur = 0;
  int heartBoom = 0;
  int dontFearFailure = 0;
  int renowned = 0;
  int infamy = 0;
  int redWhirlwind = 0;
  int youngAndPromising = 0;
  int matureSlowly = 0;
  int obsessedGambling = 0;
  int playboy = 0;
  std::int64_t famousFamily = 0;  // the wealth of all finished lives
  int coalBoss = 0;
  int dieAlone = 0;
  int singleNoble = 0;
  int disloyal = 0;
  int starWithNothing = 0;
  int riskDanger = 0;
  int goodManage = 0;
  int ChinaChampion = 0;
  int PremierChampion = 0;
  int SerieAChampion = 0;
  int BundesligaChampion = 0;
  int FrenchChampion = 0;
  int LaLigaChampion = 0;
  int GetChildWhenOld = 0;
  int GoodStudentParents = 0;
  int SonAndDaughter = 0;
  int PoorFamilyBestChild = 0;
  int GodFavoredOne = 0;
  int TimesFigures = 0;
  int BoxofficeChampion = 0;
  int Kingofrottentablets = 0;
  int Artist = 0;
  int Huangjin = 0;
  int Bojin = 0;
  int Zuanshi = 0;
  int Xingyao = 0;
  int Wangzhe = 0;
  int OnHookChinaRich = 0;
  int OnHookBeatSaudi = 0;
  int OnHookBeatFrance = 0;
  int OnHookBeatAmerica = 0;
  bool tag_famousFamily = false;

  JSON_FIELDS(tag_onHookFirstInGlobal, tag_hasGuidIndustry, tag_unlockRollIdentity, tag_FirstTimeInOnHook,
              tag_FirstTimeIn, tag_FirstTimeInQuailifying, name, historicHighMoney, allRound, retireMoneyAvg,
              createIndustryTimes, systemFormerTime, shareFormerTime, onHookFormerTime, onHookMulTimeSurplus,
              onHookADIncomeTimeSurplus, shareTime, scienceTreeAdTime, OnHookSpeedUpTime, language, curSeason,
              wangzheMedalTime, gameVersion, millionaireTime, multimillionaireTime, unknownTime, littleFameTime,
              wellKnownTime, LegendsTime, scienceTreeCurLevel, sciencePoint, diamond, scienceTreeVersion, tag_deleteAD,
              tag_Sound, tag_comment, tag_unlockQualifying, tag_unlockFamilyInfluence, tag_unlockHeirloom,
              familyInfItemCurLevel, goodsState, doublePointTimes, doublePointTimes_AD, tag_firstInChild,
              tag_scienceTreeGuid, tag_onHookGuid, tag_hasExchangePoint, m_GiftStateList, heirloomState,
              m_CurQualifyingMsg, m_OnHookGuidStep, m_OnHookState, m_OnHookManagerState, m_OnHookSoloItemDataState,
              costMillionaire, costMultiMillionaire, costBillionaire, oneHundredMillion, entrepreneur, heartBoom,
              dontFearFailure, renowned, infamy, redWhirlwind, youngAndPromising, matureSlowly, obsessedGambling,
              playboy, famousFamily, coalBoss, dieAlone, singleNoble, disloyal, starWithNothing, riskDanger, goodManage,
              ChinaChampion, PremierChampion, SerieAChampion, BundesligaChampion, FrenchChampion, LaLigaChampion,
              GetChildWhenOld, GoodStudentParents, SonAndDaughter, PoorFamilyBestChild, GodFavoredOne, TimesFigures,
              BoxofficeChampion, Kingofrottentablets, Artist, Huangjin, Bojin, Zuanshi, Xingyao, Wangzhe,
              OnHookChinaRich, OnHookBeatSaudi, OnHookBeatFrance, OnHookBeatAmerica, tag_famousFamily)
};

}  // namespace qianfan
