#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"
#include "engine/base/numbers.h"

namespace qianfan {

// The trader's eyes and fingers. A path that begins at a row or a surface leads only to what is shown below it.
class Hands {
 public:
  explicit Hands(Driver& played) : driver(played) {}

  static Node* Shown(const Node& within, std::string_view name);
  // "" and 0 when it is not shown.
  static std::string Text(const Node& within, std::string_view name);
  static double Number(const Node& within, std::string_view name);
  // Of the surface on top.
  std::string Text(std::string_view name) const { return Text(driver.Top(), name); }
  double Number(std::string_view name) const { return Number(driver.Top(), name); }
  bool IsOnTop(std::string_view surface) const { return driver.Top().name() == surface; }

  // Each presses a button if it can be used now, and says whether it could.
  bool Press(Node* button);
  bool Press(const Node& within, std::string_view name) { return Press(Shown(within, name)); }
  bool Press(std::string_view name) { return Press(driver.Top(), name); }
  // Presses a button that should open `dialog`. Whatever comes instead, a refusal in hospital say, is dismissed.
  bool Open(Node* button, std::string_view dialog);
  // Presses the confirm button of the dialog on top, and goes back to the screen.
  void Confirm(std::string_view button);
  // Dismisses every dialog, and waits for the screen to show the new figures.
  void BackToScreen();
  // Dismisses what lies above that surface.
  void BackTo(std::string_view surface);

  // The header of the game screen, which must be in view.
  double Cash() const { return Header("money_UI"); }
  double Wealth() const { return Header("totalMoney_UI"); }
  double Health() const { return Header("health_UI"); }
  double Fame() const { return Header("reputation_UI"); }
  double Age() const { return Header("yera_UI"); }
  double YearsLeft() const { return Header("maxYera_UI") - Age(); }
  // The cash beyond what is kept for the doctor and for bad luck.
  double SpareCash() const;

  Driver& driver;

 private:
  double Header(std::string_view name) const;
};

// The figures in a shown text, in order: "1,200", "-3.5" and "1.5亿" are one each.
std::vector<double> NumbersIn(std::string_view text);

}  // namespace qianfan
