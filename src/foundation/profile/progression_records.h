#pragma once

#include <string>
#include <vector>

#include "engine/base/record_json.h"

// What the profile keeps of ranked seasons, gift codes, talents, family influence and trade goods.
namespace qianfan {

enum class Qualifying_BigLevel { None, Qingtong, Baiyin, Huangjin, Bojin, Zuanshi, Zongshi, Wangzhe };
enum class Qualifying_SmallLevel { None, Level5, Level4, Level3, Level2, Level1, Infinite };

struct CurQualifyingMsg {
  Qualifying_BigLevel bigLv = Qualifying_BigLevel::Qingtong;
  Qualifying_SmallLevel smallLv = Qualifying_SmallLevel::Level3;
  int curIntegral = 0;

  JSON_FIELDS(bigLv, smallLv, curIntegral)
};

struct GiftState {
  std::string giftName;
  bool state = false;

  JSON_FIELDS(giftName, state)
};

struct GiftStateList {
  std::vector<GiftState> giftList;

  JSON_FIELDS(giftList)
};

// The three roots below are stored as JSON text inside a string of the profile: see ReadInnerJson.

struct ScienceTree_Leaf {
  int leafID = 0;
  int curLevel = 0;

  JSON_FIELDS(leafID, curLevel)
};

struct ScienceTree_LeafRoot {
  std::vector<ScienceTree_Leaf> listAllLeaves;

  JSON_FIELDS(listAllLeaves)
};

struct FamilyInfluenceItem_leaf {
  int leafID = 0;
  int curLevel = 0;

  JSON_FIELDS(leafID, curLevel)
};

struct FamilyInfluenceItem_Root {
  std::vector<FamilyInfluenceItem_leaf> listAllLeaves;

  JSON_FIELDS(listAllLeaves)
};

struct GoodsState {
  int leafID = 0;
  bool tag_sell = false;
  bool tag_unlock = false;

  JSON_FIELDS(leafID, tag_sell, tag_unlock)
};

struct GoodsStateList {
  std::vector<GoodsState> listGoodsState;

  JSON_FIELDS(listGoodsState)
};

}  // namespace qianfan
