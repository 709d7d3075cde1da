#pragma once

#include <map>
#include <optional>
#include <string>

#include "autoplay/trader/hands.h"

namespace qianfan {

// Trades goods: it buys well below the prices that it remembers, sells at or above them, and enlarges the warehouse.
class Merchant {
 public:
  explicit Merchant(Hands& hands) : hands_(hands) {}

  void Sell();
  void Buy();
  // The cash that next year's bargains may need.
  double Float() const;
  // The mean of the prices seen in all lives; nothing for a good that has never been on offer.
  std::optional<double> UsualPrice(const std::string& good) const;

 private:
  struct Offer {
    Node* row;
    std::string good;
    double price;
  };
  struct Seen {
    double sum = 0;
    int times = 0;
  };

  void ReadMarket();
  void ReadWarehouse();
  bool SellOne();
  bool BuyBestBargain();
  void BuyRoom();
  double HopedPrice(const Offer& offer) const;
  double AveragePrice() const;

  Hands& hands_;
  std::map<std::string, Seen> seen_;
  std::vector<Offer> offers_;  // this year's
  double capacity_ = 0;
  double freeRoom_ = 0;
};

}  // namespace qianfan
