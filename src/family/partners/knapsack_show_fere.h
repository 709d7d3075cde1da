#pragma once

#include "core/hints/popup.h"

namespace qianfan {

// The bag's page for the spouse: who they are, the tries for a child, and the divorce.
class KnapsackShowFere : public Component {
 public:
  explicit KnapsackShowFere(Node* parent) : Component(parent, "KnapsackShowFere") {}

  void SetMsg();
  // A new year's tries.
  void UpdateData();
  // At the end of a life.
  void ResetData();

  bool tag_pregnancy = false;  // until the next yearly turn

 private:
  static constexpr int kTriesAYear = 3;

  void OnActivate() override { SetMsg(); }
  void ShowTries();
  void MakeClose();
  void Conceive();
  void Tell(std::string text, const char* look);
  void ShowSelectTable();
  void Divorce();

  int makeCloseNum = kTriesAYear;

  Node txNoOne{this, "txNoOne"};
  Node objFere{this, "objFere"};
  ui::Image imgTouxiang{&objFere, "imgTouxiang"};
  ui::Text txFereName{&objFere, "txFereName"};
  ui::Text txFereWords{&objFere, "txFereWords"};
  ui::Text txFereProperty{&objFere, "txFereProperty"};
  ui::Button btn_makeClose{&objFere, "btn_makeClose", [this] { MakeClose(); }};
  ui::Button objDivorce{&objFere, "objDivorce", Click([this] { ShowSelectTable(); })};
  ConfirmDialog objSelectTable{this, "askDivorce"};
  MessagePanel objHint{this, "objFereHint", "info"};
};

}  // namespace qianfan
