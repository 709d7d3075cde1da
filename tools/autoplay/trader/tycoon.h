#pragma once

#include "autoplay/trader/hands.h"
#include "autoplay/trader/investor.h"

namespace qianfan {

// Runs the company's businesses, with money that it takes out of the industries.
class Tycoon {
 public:
  Tycoon(Hands& hands, Investor& investor) : hands_(hands), investor_(investor) {}

  void RunCompany();
  // Foreign trade earns nothing, so it only gets the cash that a life ends with.
  void ParkCashAbroad();

 private:
  bool OpenTab(std::string_view tab);
  void MakeFilm();
  void BuyMine();
  void BuyTeam();
  bool BuyCard(std::string_view tab, const Node& card);
  void ChooseIntensity();

  Hands& hands_;
  Investor& investor_;
};

}  // namespace qianfan
