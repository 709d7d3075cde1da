#pragma once

#include <map>
#include <string>

#include "autoplay/trader/hands.h"

namespace qianfan {

// The private life: health, a home and a good name, a marriage and children, and the questions that a year brings.
class Household {
 public:
  explicit Household(Hands& hands) : hands_(hands) {}

  void BeginLife();
  void SeeDoctor();
  void LiveAYear();
  // Answers the dialog on top if it has an opinion on it, and says whether it had.
  bool Answer();

 private:
  void BuyBetter(const std::string& tab);
  bool Court();
  void Date(Node& partner);
  void TryForAChild();
  void ChooseUpbringing();
  void AnswerDailyEvent();
  double WorthOf(const std::string& changes) const;

  Hands& hands_;
  std::map<std::string, double> dearestBought_;  // by the tab that sells it
  int births_ = 0;
};

}  // namespace qianfan
