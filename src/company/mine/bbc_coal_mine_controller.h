#pragma once

#include "company/business.h"
#include "company/mine/bbc_coal_mine.h"
#include "company/mine/bbc_coal_mine_dialogs.h"
#include "company/mine/mine_names.h"

namespace qianfan {

// The company's coal mines, which a certain spouse turns into oil fields, and the market that they sell to.
class BBC_CoalMineController : public Business {
 public:
  // `tab` is the company's button for this business, which says whether it is coal or oil.
  BBC_CoalMineController(Node* parent, ui::Button& tab);

  void Init();
  void Income();
  void NextYear();
  void ResetCoalMine();
  // After the player's `tag_turnCoalToPetroleum` has changed.
  void ExChangeCoalAndPetroleum();

  // Closed and exhausted mines stay owned.
  int GetOwnCoalCount() const;
  Money GetTotalMoney() const;

  // For the cards.
  void BuyCoalMineEvent(BBC_CoalMine& card);
  void SaleCoalMineEvent(BBC_CoalMine& card);
  void FirstCoalCloseRecord(const BBC_CoalMine& card);
  void CloseAllIntroduce(const BBC_CoalMine& except);

  int price = 0;
  int coalRisk = 0;  // the market's share of every mine's risk
  ui::List<BBC_CoalMine> m_CoalMineList{this, "m_CoalMineList"};

 private:
  void AddCard(CoalMineData mine);
  void SetMarket(int newPrice);
  void BuyCoalMine(BBC_CoalMine& card);
  void FirstBuyRecord(const BBC_CoalMine& card);
  void SaleCoalMine(BBC_CoalMine& card) { card.Sell(); }

  // Neither has happened yet in this life.
  bool isFirst = true;
  bool isFirstCloseMine = true;
  MineNames nameList;
  MineNames petroleumNameList;

  ui::Button& bgBtn;
  ui::Text price_Text{this, "price_Text"};
  ui::Text risk_coal_Text{this, "risk_coal_Text"};
  BBC_CoalMineDeal m_CoalMineDeal{this};
  BBC_CoalMineTip m_BBC_CoalMineTip{this};
};

}  // namespace qianfan
