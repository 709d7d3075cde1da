#pragma once

#include <map>

#include "company/business.h"
#include "company/trade/bbc_ftrade_area.h"
#include "company/trade/bbc_ftrade_msg.h"

namespace qianfan {

// Foreign trade, for the very rich: shares of the markets of eight areas.
class BBC_FTradeController : public Business {
 public:
  explicit BBC_FTradeController(Node* parent);

  // Once, when the tables have been loaded.
  void Init();
  // At the end of a life.
  void ResetData();
  // The markets stand still: an investment keeps its value and earns nothing.
  void NextYear() {}
  Money GetTotalMoney() const;

  bool tag_testFTrade = false;  // opens it to any purse
  bool tag_unlock = false;      // it has been opened in this life
  ui::List<BBC_FTradeArea> listAreas{this, "listAreas"};
  std::map<AreaType, BBC_FTradeArea*> dicAreas;
  BBC_FTradeMsg m_BBC_FTradeMsg{this};
};

}  // namespace qianfan
