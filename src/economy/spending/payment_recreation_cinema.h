#pragma once

#include "core/hints/popup.h"

namespace qianfan {

// A badge with the films left in this life, which goes with the last one.
class CinemaState : public Component {
 public:
  using Component::Component;

 private:
  void OnActivate() override { ShowCount(); }
  // A film may be watched while the badge is in view.
  void OnFrame(float /*seconds*/) override { ShowCount(); }
  void ShowCount();

  Node state_Obj{this, "state_Obj"};
  ui::Text num_text{&state_Obj, "num_text"};
};

// The recreation page's way to the cinema top-up.
class Payment_Recreation_Cinema : public ui::Button {
 public:
  explicit Payment_Recreation_Cinema(Node* parent) : Button(parent, "btnShowCinema", [] { ShowCinema(); }) {}

 private:
  static void ShowCinema();

  CinemaState txMovieTime{this, "txMovieTime"};
};

}  // namespace qianfan
