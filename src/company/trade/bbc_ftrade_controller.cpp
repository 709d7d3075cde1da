/*
 * Creates the eight areas of foreign trade, resets them together and adds up what the player holds
 * in them.
 */
#include "company/trade/bbc_ftrade_controller.h"

namespace qianfan {

BBC_FTradeController::BBC_FTradeController(Node* parent) : Business(parent, "ForeignTradePage") {
  using enum AreaType;
  for (const AreaType type :
       {NorthAmerica, SouthAmerica, European, Africa, MiddleEast, Asia, SoutheastAsia, Australia}) {
    // The list holds the button; the map only points to it.
    dicAreas[type] = &listAreas.Add(*this, type);
  }
}

void BBC_FTradeController::Init() {
  // The rows come first because ResetData copies figures from them.
  for (BBC_FTradeArea* area : listAreas) area->MatchAreaOriData();
  ResetData();
}

void BBC_FTradeController::ResetData() {
  tag_unlock = false;
  for (BBC_FTradeArea* area : listAreas) area->Init();
  m_BBC_FTradeMsg.Init();
}

Money BBC_FTradeController::GetTotalMoney() const {
  Money total = 0;
  for (const BBC_FTradeArea* area : listAreas) total = SatAdd(total, area->playerInvest);
  return total;
}

}  // namespace qianfan
