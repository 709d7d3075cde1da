#pragma once

#include <map>
#include <string>

#include "autoplay/trader/hands.h"

namespace qianfan {

// Makes one film: it draws a crew for as long as that is cheap beside the investment, and picks the genre to suit.
class Producer {
 public:
  explicit Producer(Hands& hands) : hands_(hands) {}

  // From the film page and back to it. The budget covers the crew too.
  void MakeFilm(double budget);

 private:
  bool Invest(double budget);
  void HireDirector();
  void ChooseGenre();
  void Cast(const Node& role);
  bool Start();
  void Abandon();

  Hands& hands_;
  double investment_ = 0;
  std::map<std::string, double> directorSkills_;  // by genre
};

}  // namespace qianfan
