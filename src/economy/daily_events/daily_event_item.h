#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/numbers.h"

namespace qianfan {

// The chance of an event in a year, from a reputation on. That threshold also names the section to draw from.
struct DailyEvent_TriggerRate {
  int ID = 0;
  int propertyValues = 0;
  int rate = 0;  // percent
};

// What an answer, or an outcome of one, does to the player.
struct DailyEvent_ChoiceAndResult_Base {
  static constexpr int kNoSpecialEvent = -1;

  void ChangePlayer() const;
  void RunSpecialEvent() const;

  std::string name;
  std::string txWords;
  Money money = 0;
  int reputation = 0;
  int health = 0;
  int specialEventID = kNoSpecialEvent;
  std::string specialEventWords;
};

struct DailyEvent_Result : DailyEvent_ChoiceAndResult_Base {
  // Applies whether or not the player can afford it.
  void ResultEvent() const;

  int rollRate = 0;  // percent; only the first outcome's decides the draw
};

struct DailyEvent_Choice : DailyEvent_ChoiceAndResult_Base {
  bool tag_HaveResult() const { return !listDailyEvent_Result.empty(); }
  // Draws one of the outcomes; null for an answer that has none.
  const DailyEvent_Result* RollResult() const;
  // Applies the answer's own changes, and says whether the player could give it.
  bool DefaultAction() const;
  // Why `DefaultAction` refused.
  std::string Refusal() const;

  std::vector<DailyEvent_Result> listDailyEvent_Result;  // two, or none
};

struct DailyEvent_Item {
  int ID = 0;
  std::string eventName;  // the story
  int propertySection = 0;
  int rollWeight = 0;
  std::array<DailyEvent_Choice, 2> listDailyEvent_Choice;  // Yes, No
};

}  // namespace qianfan
