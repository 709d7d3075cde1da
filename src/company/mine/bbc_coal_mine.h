#pragma once

#include <string>

#include "company/business_card.h"
#include "company/mine/coal_mine_data.h"

namespace qianfan {

class BBC_CoalMineController;

// One of the ways to work a mine; the chosen one is `selected`.
class IntensityButton : public ui::Button {
 public:
  IntensityButton(Node* parent, const std::string& caption, ui::Action choose);

  Node banMark{this, "banMark", kHidden};
};

// A mine's card, and the mine's state in this life.
class BBC_CoalMine : public BusinessCard {
 public:
  BBC_CoalMine(Node* parent, BBC_CoalMineController& controller, CoalMineData mine);

  Money value() const override { return m_CoalMineData.coalMine_value; }
  // Of the coal mine, or of the oil field that it has become.
  const std::string& shownName() const;
  void UpdateUI() override;
  void ExChangeCoalAndPetroleum();

  // An owned mine's year. Pays the player, and returns how much.
  Money Income(int price);
  void NextYear(int price);

  static std::string GetRiskDescribe(int risk);
  static std::string GetTotalRiskDescribe(int risk);

  CoalMineData m_CoalMineData;

 private:
  void CloseOtherIntroduces() override;
  void OnBuy() override;
  void OnSale() override;

  void coalMineStateChange(CoalMineExploitStats intensity);
  void ReportAccident();
  void HightExploitAchievement();
  void ExploitOverAchievement();

  void ShowFacts();
  void ShowEstimate();
  void coalMineAbnormalState();
  void ShowOutlook(std::string income, std::string years, int totalRisk);
  void ShowIntensities();
  void Closetate(bool closed);
  void BannerState(bool banned);

  BBC_CoalMineController& m_controller;
  int hightRiskExploitYear = 0;  // paying years in a row at the highest intensity

  ui::Image icon{this, "icon"};
  ui::Text reservesTip_Text{this, "reservesTip_Text"};
  ui::Text reserves_Text{this, "reserves_Text"};
  ui::Text riskTip_Text{this, "riskTip_Text"};
  ui::Text risk_Text{this, "risk_Text"};
  ui::Text otherTip_Text{this, "otherTip_Text", kHidden};
  Node close_state_Obj{this, "close_state_Obj", kHidden};

  ui::Image panelIcon{&obj_introduce, "panelIcon"};
  ui::Text incomeYear_Text{&obj_introduce, "incomeYear_Text"};
  ui::Text costYesr_Text{&obj_introduce, "costYesr_Text"};
  ui::Text risk_exploit_Text{&obj_introduce, "risk_exploit_Text"};
  ui::List<IntensityButton> intensities{&obj_introduce, "intensities"};
  Node close_state_IntroduceObj{&obj_introduce, "close_state_IntroduceObj", kHidden};
};

}  // namespace qianfan
