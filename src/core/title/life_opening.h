#pragma once

#include <string>

#include "core/hints/popup.h"

namespace qianfan {

// Types the intro out letter by letter.
class TextController : public Component {
 public:
  explicit TextController(Node* parent) : Component(parent, "introduce_UI", kHidden) {}

  void StartTextShow();
  bool IsEnd() const { return isEnd; }

 private:
  Task Type(std::string m_text);

  float letterPause = 0.05f;
  bool isEnd = false;
  ui::Text text_Obj{this, "text_Obj"};
};

// The curtain between the title menu and a life: the boat sets sail and, the first time, the intro is told. The life
// is prepared behind it.
class LifeOpening : public Screen {
 public:
  explicit LifeOpening(Node* parent) : Screen(parent, "LifeOpening", Layer::kCurtain) {}

  void Play(bool withIntro, ui::Action onEnd);

 private:
  Task Introduce(bool withIntro, ui::Action onEnd);

  ui::Animator ani{this, "ani"};
  TextController introduce_UI{this};
};

}  // namespace qianfan
