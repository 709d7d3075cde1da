/*
 * Remembers the prices that ReadMarket sees and trades against their mean. Sell has to come before
 * Buy in a year: it rebuilds the list of offers, which Buy then uses up without reading the market
 * again. The memory of prices outlasts a life, while the offers and the warehouse figures are only
 * as fresh as the last read.
 */
#include "autoplay/trader/merchant.h"

#include <algorithm>
#include <cmath>

namespace qianfan {
namespace {

// A bargain takes a few years to sell, and its money and room could have earned something else meanwhile.
constexpr double kLeastMargin = 0.12;
constexpr double kLeastGainOnRoom = 0.08;
constexpr double kLeastGainOnStock = 0.01;

}  // namespace

void Merchant::Sell() {
  hands_.Press("tabMarket");
  ReadMarket();
  while (SellOne()) continue;
}

void Merchant::Buy() {
  hands_.Press("tabMarket");
  ReadWarehouse();
  if (hands_.YearsLeft() < 1) return;
  BuyRoom();
  while (BuyBestBargain()) continue;
}

void Merchant::ReadMarket() {
  offers_.clear();
  for (Node* row : hands_.driver.RowsOf("m_ShopItems")) {
    const Offer& offer = offers_.emplace_back(row, Hands::Text(*row, "item_name"), Hands::Number(*row, "price_UI"));
    // Each call adds another sighting, today's price included, so reading the market twice in a
    // year would count its prices twice.
    seen_[offer.good].sum += offer.price;
    ++seen_[offer.good].times;
  }
}

void Merchant::ReadWarehouse() {
  const std::vector<double> usedAndAll = NumbersIn(hands_.Text("showPackCount_UI"));
  capacity_ = usedAndAll.at(1);
  freeRoom_ = capacity_ - usedAndAll.at(0);
}

bool Merchant::SellOne() {
  for (Node* row : hands_.driver.RowsOf("packRows")) {
    const auto offer = std::ranges::find(offers_, Hands::Text(*row, "item_name"), &Offer::good);
    if (offer == offers_.end() || offer->price < HopedPrice(*offer)) continue;
    if (!hands_.Open(row, "SellGoodsDialog")) return false;
    hands_.Confirm("btnSell");
    return true;
  }
  return false;
}

bool Merchant::BuyBestBargain() {
  const double cash = hands_.SpareCash();
  const double stock = std::min(hands_.Wealth(), capacity_ * AveragePrice());
  const auto units = [&](const Offer& offer) { return std::min(freeRoom_, std::floor(cash / offer.price)); };
  // A good at 100 with a hoped price of 130, cash of 1,500 and 20 free places gives 15 units and a
  // gain of 450. With a stock of 10,000 and 50 places in all, each unit must gain at least 16, the
  // larger of 12 for the margin and 16 for its room, and the whole purchase more than 100.
  const auto gain = [&](const Offer& offer) {
    const double each = HopedPrice(offer) - offer.price;
    return each >= std::max(kLeastMargin * offer.price, kLeastGainOnRoom * stock / capacity_) ? each * units(offer) : 0;
  };
  const auto best = std::ranges::max_element(offers_, {}, gain);
  if (best == offers_.end() || gain(*best) <= std::max(kLeastGainOnStock * stock, 0.0)) return false;
  if (!hands_.Open(best->row, "BuyGoodsDialog")) return false;
  hands_.driver.Drag("slider_UI", TruncToLong(units(*best)));
  hands_.Confirm("btnBuy");
  // Taking the offer off the list keeps it from being bought again this year, and lets the loop in
  // Buy come to an end.
  offers_.erase(best);
  ReadWarehouse();
  return true;
}

// Room pays once there is more money than it can hold, and while a place costs no more than what is put on it.
void Merchant::BuyRoom() {
  constexpr int kYearsToPayOff = 12;
  constexpr double kShareOfCash = 0.3;
  if (hands_.YearsLeft() < kYearsToPayOff || hands_.Wealth() < capacity_ * AveragePrice()) return;
  if (!hands_.Open(hands_.driver.Find("btnBuyPackRoom"), "BuyRoomDialog")) return;
  const double price = hands_.Number("txPrice");
  const double rooms = std::floor(kShareOfCash * hands_.SpareCash() / price);
  if (price > AveragePrice() || rooms < 1) return hands_.BackToScreen();
  hands_.driver.Type("input_UI", std::to_string(TruncToLong(rooms)));
  hands_.Confirm("btnBuy");
  ReadWarehouse();
}

// Until a good is well known, the news says more than the few prices seen.
double Merchant::HopedPrice(const Offer& offer) const {
  constexpr int kTimesToKnow = 4;
  constexpr double kRebound = 1.4;
  // ReadMarket enters every good on offer in the memory, so there is a value to take here.
  const double usual = *UsualPrice(offer.good);
  const bool slump = seen_.at(offer.good).times < kTimesToKnow && offer.row->look() == "fall";
  // A good seen fewer than four times that has fallen to 50, with a mean of 60, is hoped to reach
  // 70.
  return slump ? std::max(usual, kRebound * offer.price) : usual;
}

std::optional<double> Merchant::UsualPrice(const std::string& good) const {
  const auto found = seen_.find(good);
  if (found == seen_.end()) return std::nullopt;
  return found->second.sum / found->second.times;
}

double Merchant::AveragePrice() const {
  double sum = 0;
  for (const auto& [good, seen] : seen_) sum += seen.sum / seen.times;
  return sum / static_cast<double>(seen_.size());
}

double Merchant::Float() const {
  constexpr double kChanceOfABargain = 0.5;
  // With 20 free places and an average price of 200 this keeps back 2,000.
  return kChanceOfABargain * freeRoom_ * AveragePrice();
}

}  // namespace qianfan
