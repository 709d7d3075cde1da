#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/trader/hands.h"

namespace qianfan {

// Spends the talent points between lives, always on the cheapest thing that is on offer.
class Heir {
 public:
  explicit Heir(Hands& hands) : hands_(hands) {}

  // Each goes from the title menu and back to it.
  void SpendPoints();
  // Trades the dearest goods, and those whose price it does not know yet.
  void ChooseGoods(const std::function<std::optional<double>(const std::string&)>& usualPrice);

 private:
  struct Purchase {
    double cost;
    std::function<void()> make;
  };

  void ReturnToPanel();
  std::vector<Purchase> ReadOffers();
  void AddTalents(std::vector<Purchase>& offers);
  void AddInfluence(std::vector<Purchase>& offers);
  void AddStrengthening(std::vector<Purchase>& offers);
  void AddHeirloom(std::vector<Purchase>& offers);
  void BuyHeirloom(std::size_t row);
  // Returns false if it is locked.
  bool OpenTab(std::string_view tab);
  void OpenHeirloomStore();

  Hands& hands_;
};

}  // namespace qianfan
