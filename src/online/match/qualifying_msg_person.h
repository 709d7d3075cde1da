#pragma once

#include <string>

#include "engine/base/numbers.h"

namespace qianfan {

struct QualifyingRivalCharacter;

// One of the eight in a ranked match.
class QualifyingMsgPerson {
 public:
  // A rival of the player's grade.
  static QualifyingMsgPerson DrawRival();
  static QualifyingMsgPerson OfPlayer();

  // A rival lives a year; the player's figures are only brought up to date.
  void UpdateAsset();
  bool CheckRetire() const { return tag_isPlayer || curAge >= retiredAge; }

  int rankNum = 0;
  std::string name;
  std::string province;
  Money asset = 0;
  bool tag_isPlayer = false;
  int curAge = 0;
  int retiredAge = 0;
  bool assetChanged = false;  // since it was last shown

 private:
  void ImportCoefficient();
  void Grow();

  const QualifyingRivalCharacter* character = nullptr;
  float rushValue = 0;    // the chance of a rush year, in per cent
  float exRushValue = 0;  // what is added to it once the rival is rich
  bool tag_addExRushValue = false;
};

}  // namespace qianfan
