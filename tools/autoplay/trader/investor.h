#pragma once

#include <map>
#include <string>
#include <vector>

#include "autoplay/trader/hands.h"

namespace qianfan {

// Founds the industries that promise most, puts spare cash into them, and moves on to better ones as it can afford
// them.
class Investor {
 public:
  explicit Investor(Hands& hands) : hands_(hands) {}

  void BeginLife();
  // Once a year, before anything else.
  void ReadPrices();
  // Leaves `keep` in cash.
  void Invest(double keep);
  // Sells until there is that much spare cash, or nothing is left.
  void Raise(double cash);

 private:
  // What it has learnt of an industry, in all lives.
  struct Experience {
    double units = 0;  // of a founding; 0 until its dialog has been read
    double yearsFrozen = 0;
    double lastPrice = 0;  // 0 at the start of a life
    double growth = 0;     // the sum of the yearly logarithms
    int years = 0;
  };
  struct Industry {
    Node* row;
    Experience* known;
    double price;
    double value;    // of the holding
    double promise;  // the yearly return to expect from now until retirement
  };

  std::vector<Industry> ReadPage();
  void ReadTerms(const Node& row, Experience& known);
  void FoundBest(double keep);
  bool Found(const Industry& industry);
  void BuyMore(double keep);
  void Sell(const Industry& industry, double amount);

  Hands& hands_;
  std::map<std::string, Experience> known_;
  std::size_t allowance_ = 0;  // how many may be held at once, as far as it has not been refused
};

}  // namespace qianfan
