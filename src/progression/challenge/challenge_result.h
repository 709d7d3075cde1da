#pragma once

#include <functional>
#include <string>

#include "engine/scene/surface.h"
#include "engine/scene/widgets.h"
#include "progression/challenge/duel.h"

namespace qianfan {

// The duel panel: two bars grow, the verdict is stamped on them, and only then can it be closed.
class ChallengeResult : public Dialog {
 public:
  // `onClosed` is told whether the player won.
  ChallengeResult(Node* parent, std::function<void(bool)> onClosed);

  void SetMsg(const ChallengeItem& boss, bool mustWin);

 private:
  struct Bar : Node {
    using Node::Node;

    // `share` is how much of its final value it has reached.
    void Draw(const Duel::Side& side, double share, const std::string& unit);

    ui::Text txName{this, "txName"};
    ui::Text txValue{this, "txValue"};
    ui::Progress imgProgress{this, "imgProgress"};
  };

  static constexpr float stopTime = 2;

  Task GrowBars();
  void DrawBars(double share);
  void ShowVerdict();
  void ShowCloseBtn(bool shown);
  void Close();

  std::function<void(bool)> onClosed_;
  Duel duel_;

  ui::Image imgBoss{this, "imgBoss"};
  ui::Text titleBossName{this, "titleBossName"};
  ui::Text titleWord{this, "titleWord"};
  ui::Text sort{this, "sort"};
  Bar bossBar{this, "bossBar"};
  Bar playerBar{this, "playerBar"};
  Node objWin{this, "objWin"};
  Node objLose{this, "objLose"};
  ui::Animator aniVerdict{this, "aniVerdict"};
  ui::Button btnClose{this, "btnClose", [this] { Close(); }};
  ui::Button btnMask{this, "btnMask", [this] { Close(); }};
};

}  // namespace qianfan
