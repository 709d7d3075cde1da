/*
 * Turns shown texts into figures and names into presses. A name is looked up among the shown nodes
 * below a surface or row, and its text goes through NumbersIn, which applies signs and units. Open
 * and Confirm build on Press and clear away the dialogs that are left.
 */
#include "autoplay/trader/hands.h"

#include <algorithm>

#include "engine/base/text.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

constexpr double kGlanceSeconds = 0.02;
constexpr double kCushionShare = 0.02;

// The factor for a unit that directly follows a figure, spelt as in the current language; 1 if
// there is none.
double UnitAtStartOf(std::string_view text) {
  if (text.empty()) return 1;
  if (text.starts_with(Tr("tx_code_unitE"))) return 1e8;
  return text.starts_with(Tr("tx_code_unitW")) ? 1e4 : 1;
}

}  // namespace

std::vector<double> NumbersIn(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789";
  std::vector<double> numbers;
  // When no digit is left, the search returns npos, which is not below the size and ends the loop.
  for (std::size_t at = text.find_first_of(kDigits); at < text.size(); at = text.find_first_of(kDigits, at)) {
    const double sign = at > 0 && text[at - 1] == '-' ? -1 : 1;
    const std::size_t end = std::min(text.find_first_not_of("0123456789,.", at), text.size());
    // A run that cannot be parsed counts as 0 and still takes its place in the list.
    const double figure = ParseDouble(ReplaceAll(text.substr(at, end - at), ",", "")).value_or(0);
    numbers.push_back(sign * figure * UnitAtStartOf(text.substr(end)));
    at = end;
  }
  return numbers;
}

Node* Hands::Shown(const Node& within, std::string_view name) { return NearestShown(within, name); }

std::string Hands::Text(const Node& within, std::string_view name) {
  const Node* const node = Shown(within, name);
  return node ? ShownText(*node).value_or("") : "";
}

double Hands::Number(const Node& within, std::string_view name) {
  const std::vector<double> numbers = NumbersIn(Text(within, name));
  return numbers.empty() ? 0 : numbers.front();
}

// Null, or a node that is no button, gives false, so the result of a lookup can be passed on
// untested.
bool Hands::Press(Node* button) {
  auto* const pressable = dynamic_cast<ui::Button*>(button);
  return pressable && driver.Press(*pressable);
}

bool Hands::Open(Node* button, std::string_view dialog) {
  if (!Press(button)) return false;
  if (IsOnTop(dialog)) return true;
  BackToScreen();
  return false;
}

void Hands::Confirm(std::string_view button) {
  Press(button);
  BackToScreen();
}

void Hands::BackToScreen() {
  driver.DismissAll();
  driver.Run(kGlanceSeconds);
}

// Also stops when nothing more can be dismissed, so a surface that is not there causes no endless
// loop.
void Hands::BackTo(std::string_view surface) {
  while (!IsOnTop(surface) && driver.Dismiss()) continue;
}

// With a wealth of 1,000,000 the cushion is 20,000: cash of 50,000 leaves 30,000 to spend, and
// cash of 15,000 leaves 0.
double Hands::SpareCash() const { return std::max(Cash() - kCushionShare * Wealth(), 0.0); }

double Hands::Header(std::string_view name) const {
  const Node* const screen = driver.Find("GameScreen");
  return screen ? Number(*screen, name) : 0;
}

}  // namespace qianfan
