// Plays the game without a window and reports how it went.

#include <chrono>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>

#include "autoplay/monkey.h"
#include "autoplay/passive.h"
#include "autoplay/profiles.h"
#include "autoplay/trader/trader.h"
#include "engine/base/log.h"

namespace qianfan {
namespace {

constexpr const char* kUsage = R"(usage: autoplay --policy monkey|passive|trader [--lives N] [--seed S]
  [--profile fresh|middling|grown] [--traditional]
  and for the trader: [--ranked] ranked lives, once they are unlocked
  and for the monkey: [--upsets] restarts, pauses, clock jumps and outages
                      [--windfalls] gifts of cash, diamonds and points)";

// The policy has no default: left empty, it matches no name in MakePolicy and ends in the usage
// text like a misspelt one.
struct Arguments {
  std::string policy;
  int lives = 10;
  std::uint64_t seed = 1;
  Progress profile = Progress::kFresh;
  bool traditional = false;
  bool ranked = false;
  bool upsets = false;
  bool windfalls = false;
};

// An unknown word throws the exception that main() answers with the usage text.
Progress ReadProgress(const std::string& word) {
  if (word == "fresh") return Progress::kFresh;
  if (word == "middling") return Progress::kMiddling;
  if (word == "grown") return Progress::kGrown;
  throw std::invalid_argument(word);
}

// Starts at 1 to pass over the program's name. An option with a value takes the next word along by
// moving the index. If it is the last word, it matches none of the branches and is refused:
// "--lives 3 --seed" reads the 3 and then throws on "--seed".
Arguments ReadArguments(std::span<char*> words) {
  Arguments arguments;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string_view word = words[i];
    const bool hasValue = i + 1 < words.size();
    if (word == "--policy" && hasValue) {
      arguments.policy = words[++i];
    } else if (word == "--lives" && hasValue) {
      // A word that does not begin with a number makes std::stoi throw std::invalid_argument, so
      // it ends in the usage text too.
      arguments.lives = std::stoi(words[++i]);
    } else if (word == "--seed" && hasValue) {
      arguments.seed = std::stoull(words[++i]);
    } else if (word == "--profile" && hasValue) {
      arguments.profile = ReadProgress(words[++i]);
    } else if (word == "--ranked") {
      arguments.ranked = true;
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

// Options reach only the policy that has them, so --ranked with the monkey is accepted and changes
// nothing. The policy keeps working on the session it is given, which must outlive it.
std::unique_ptr<Policy> MakePolicy(const Arguments& arguments, Session& session) {
  if (arguments.policy == "passive") return std::make_unique<Passive>(session);
  if (arguments.policy == "trader") {
    auto trader = std::make_unique<Trader>(session);
    trader->ranked = arguments.ranked;
    return trader;
  }
  if (arguments.policy != "monkey") throw std::invalid_argument(arguments.policy);
  auto monkey = std::make_unique<Monkey>(session);
  monkey->upsets = arguments.upsets;
  monkey->windfalls = arguments.windfalls;
  return monkey;
}

// Takes anything that can be tested and dereferenced. A milestone that was not reached appears as
// null, so it cannot be mistaken for a figure of 0.
nlohmann::ordered_json OrNull(const auto& figure) { return figure ? nlohmann::ordered_json(*figure) : nullptr; }

// Gathers the tally and the session's counters into one object, whose keys keep the order written
// here. Without a finished life the first wealth is given as 0.
nlohmann::ordered_json Report(Session& session, std::size_t errors, double seconds) {
  const Tally& tally = session.tally;
  auto placings = nlohmann::ordered_json::object();
  // Keys of a JSON object are strings, so the tier number is turned into one.
  for (const auto& [tier, places] : tally.placings) placings[std::to_string(tier)] = places;
  return {{"lives", tally.lives()},
          {"presses", session.presses},
          {"enter_keys",
           {{"hits", session.keys.hits},
            {"meant_for_weighty", session.keys.meantForWeighty},
            {"meant_and_pressed", session.keys.reachedWeighty},
            {"unmeant_for_weighty", session.keys.unmeantForWeighty}}},
          {"dead_ends", session.deadEnds},
          {"errors", errors},
          {"median_wealth", tally.Quartiles()[1]},
          {"wealth_quartiles", tally.Quartiles()},
          {"first_life_wealth", tally.wealths.empty() ? 0 : tally.wealths.front()},
          {"lives_reaching_company", tally.LivesThatReached(100'000'000)},
          {"lives_reaching_foreign_trade", tally.LivesThatReached(10'000'000'000)},
          {"life_of_level_12", OrNull(tally.lifeOfLevel12)},
          {"life_of_level_20", OrNull(tally.lifeOfLevel20)},
          {"life_of_everything_bought", OrNull(tally.lifeOfEverything)},
          {"ranked_placings_by_tier", placings},
          {"resident_kb_after_10_lives", OrNull(tally.kilobytesAfterTenLives)},
          {"resident_kb_at_end", ResidentKilobytes()},
          {"lives_per_second", tally.lives() / seconds},
          {"buttons_never_pressed", session.ButtonsNeverPressed()}};
}

// Sets the session up, plays, and prints the report to standard output and the errors to standard
// error, so the report can be read by a program. The recorder is built before the session and so
// outlives it.
int RunAutoplay(const Arguments& arguments) {
  LogRecorder log;
  Session session(arguments.seed);
  // Only the monkey is put through the first start, with its forms and guides.
  if (arguments.policy != "monkey" || arguments.profile != Progress::kFresh) {
    // The other policies get a prepared store even for a fresh profile; the monkey gets one only
    // for a later profile. It has to be in place before Play, as does the language.
    session.store = StoreOf(arguments.profile, arguments.seed);
  }
  if (arguments.traditional) session.language = LanguageType::ChineseTraditional;
  const auto start = std::chrono::steady_clock::now();
  // The policy is a temporary that lives until this statement ends, which is as long as Play needs
  // it.
  session.Play(*MakePolicy(arguments, session), arguments.lives, log);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

  const std::vector<std::string> errors = log.TakeErrors();
  // The set prints equal errors once, while the report counts them all: the same error three times
  // is one line here and 3 there.
  for (const std::string& error : std::set(errors.begin(), errors.end())) std::cerr << "error: " << error << '\n';
  std::cout << Report(session, errors.size(), took.count()) << '\n';
  // One error or one dead end is enough for a failing exit code.
  return errors.empty() && session.deadEnds == 0 ? 0 : 1;
}

}  // namespace
}  // namespace qianfan

int main(int argc, char** argv) {
  try {
    return qianfan::RunAutoplay(qianfan::ReadArguments({argv, argv + argc}));
  } catch (const std::invalid_argument&) {
    std::cerr << qianfan::kUsage << '\n';
    // Differs from the 1 of a run that went badly, so a caller can tell a wrong command line from
    // a failed game.
    return 2;
  }
}
