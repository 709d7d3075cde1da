#pragma once

#include <string>

#include "company/staged_start.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"

namespace qianfan {

// What a business's notice says. Each business has texts for the kinds that it uses.
enum class TipType {
  NotEnoughMoney,
  OnlyOne,
  DontHave,
  UpSucceed,
  Cocal_HasBuy,
  ResearchNoNet,
  ResearchSucceed,
  ResearchFailed,
  ResearchOver,
  ResearchUnknow,
  OnlyThree,
  NotSelect,
  NotEnoughMoneyToCreate,
  NotEnoughMoneyToRandomDirector,
  NotEnoughMoneyToRandomActor,
  EnterFilmName,
  NeedDirector,
  NeedActor,
  SameFilmName,
  ContinuousUpgradeFailed
};

// What a business's confirmation dialog asks.
enum class DealType { buy, sale, reset, askconfirm, askconfirmAge70, invest };

// One tab of the company. It is hidden by its scale, so that it stays live and fills in while nobody is looking.
class Business : public Component {
 public:
  virtual void ShowObj(bool state) { SetScale({state ? 1.0f : 0.0f, 1}); }

  // What is left to do of the start of the life. The company finishes it before a year passes.
  StagedStart startUp{this};

 protected:
  static constexpr float kCardPause = 0.1f;

  Business(Node* parent, std::string name);
};

// No business is done in hospital or in an idle year. Tells the player, and returns true, if that is so now.
bool RefusedBusiness();

// As a number of `unit`, cut to two decimals in single precision and followed by the unit's word.
std::string ConvertMoney(Money money, Money unit);
// Cut to whole units of the largest size that it reaches; "" below the smallest.
std::string InWholeUnits(Money amount);

// How the businesses show a price.
inline std::string PriceText(FormatArg money) { return ToText(money, "0,0"); }

}  // namespace qianfan
