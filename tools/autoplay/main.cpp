// Plays the game without a window and reports how it went.

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>

#include "autoplay/monkey.h"
#include "autoplay/passive.h"
#include "engine/base/log.h"

namespace qianfan {
namespace {

constexpr const char* kUsage = R"(usage: autoplay --policy monkey|passive [--lives N] [--seed S] [--traditional]
  and for the monkey: [--upsets] restarts, pauses, clock jumps and outages
                      [--windfalls] gifts of cash, diamonds and points)";

struct Arguments {
  std::string policy;
  int lives = 10;
  std::uint64_t seed = 1;
  bool traditional = false;
  bool upsets = false;
  bool windfalls = false;
};

Arguments ReadArguments(std::span<char*> words) {
  Arguments arguments;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string_view word = words[i];
    const bool hasValue = i + 1 < words.size();
    if (word == "--policy" && hasValue) {
      arguments.policy = words[++i];
    } else if (word == "--lives" && hasValue) {
      arguments.lives = std::stoi(words[++i]);
    } else if (word == "--seed" && hasValue) {
      arguments.seed = std::stoull(words[++i]);
    } else if (word == "--traditional") {
      arguments.traditional = true;
    } else if (word == "--upsets") {
      arguments.upsets = true;
    } else if (word == "--windfalls") {
      arguments.windfalls = true;
    } else {
      throw std::invalid_argument(words[i]);
    }
  }
  return arguments;
}

std::unique_ptr<Policy> MakePolicy(const Arguments& arguments, Session& session) {
  if (arguments.policy == "passive") return std::make_unique<Passive>(session);
  if (arguments.policy != "monkey") throw std::invalid_argument(arguments.policy);
  auto monkey = std::make_unique<Monkey>(session);
  monkey->upsets = arguments.upsets;
  monkey->windfalls = arguments.windfalls;
  return monkey;
}

std::int64_t Median(std::vector<std::int64_t> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

int RunAutoplay(const Arguments& arguments) {
  LogRecorder log;
  Session session(arguments.seed);
  if (arguments.traditional) session.language = LanguageType::ChineseTraditional;
  const auto start = std::chrono::steady_clock::now();
  session.Play(*MakePolicy(arguments, session), arguments.lives);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

  const std::vector<std::string> errors = log.TakeErrors();
  for (const std::string& error : std::set(errors.begin(), errors.end())) std::cerr << "error: " << error << '\n';
  std::cout << nlohmann::ordered_json{{"lives", session.wealths.size()},
                                      {"presses", session.presses},
                                      {"dead_ends", session.deadEnds},
                                      {"errors", errors.size()},
                                      {"median_wealth", Median(session.wealths)},
                                      {"lives_per_second", static_cast<double>(session.wealths.size()) / took.count()},
                                      {"buttons_never_pressed", session.ButtonsNeverPressed()}}
            << '\n';
  return errors.empty() && session.deadEnds == 0 ? 0 : 1;
}

}  // namespace
}  // namespace qianfan

int main(int argc, char** argv) {
  try {
    return qianfan::RunAutoplay(qianfan::ReadArguments({argv, argv + argc}));
  } catch (const std::invalid_argument&) {
    std::cerr << qianfan::kUsage << '\n';
    return 2;
  }
}
