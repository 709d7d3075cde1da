/*
 * Declares the map entry of one stage, whose buttons call its private methods through lambdas that
 * hold `this`.
 */
#pragma once

#include "core/hints/popup.h"

namespace qianfan {

class OnHookCheckPoint;
class OnHookMap;

// One stage on the map.
class OnHookMapItem : public Node {
 public:
  OnHookMapItem(Node* parent, OnHookMap& map, OnHookCheckPoint& stage);

  void UpdateUI();

 private:
  void Open();
  void Restart() { Open(); }
  void Running();
  void AskUnlock();
  void SayFereWord() const;
  bool CanAffordTheWay() const;

  // Both are references, so the map and the stage must outlive this entry, and the stage must not
  // move in memory.
  OnHookMap& m_OnHookMap;
  OnHookCheckPoint& m_OnHookCheckPoint;

  ui::Image imgBg{this, "imgBg"};
  ui::Text txNumber{this, "txNumber"};
  ui::Text txName{this, "txName"};
  ui::Text txUnlockIncome{this, "txUnlockIncome"};
  ui::Button btnFere{this, "btnFere", [this] { SayFereWord(); }};
  // Takes the address of btnFere as its parent, so it is declared after it.
  ui::Image imgFere{&btnFere, "imgFere"};
  ui::Button btnLock{this, "btnLock", [this] { AskUnlock(); }};
  ui::Button btnOpen{this, "btnOpen", [this] { Open(); }};
  ui::Button btnRunning{this, "btnRunning", [this] { Running(); }};
  ui::Button btnRestart{this, "btnRestart", [this] { Restart(); }};
};

}  // namespace qianfan
