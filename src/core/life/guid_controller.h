#pragma once

#include "core/hints/popup.h"
#include "engine/base/instanced.h"

namespace qianfan {

// The first-run guide: buy, move on a year, sell, and a last word. Only the last panel is modal, so that a player who
// does something else is never stuck.
class GuidController : public Overlay, public Instanced<GuidController> {
 public:
  explicit GuidController(Node* parent) : Overlay(parent, "Guide", Layer::kGame), Instanced(this) {}

  // It has never been completed on this device.
  static bool IsPending();
  static void Forget();

  void GuidNextEvent();
  void closeGuid();

 private:
  void Click_Event();

  int stepNum = 1;  // the next step; 0 once finished

  Node guid_01{this, "guid_01", kHidden};
  Node guid_02{this, "guid_02", kHidden};
  Node guid_03{this, "guid_03", kHidden};
  // A tap on a panel's words moves the guide on.
  ui::Button tap_01{&guid_01, "guideTap", Click([this] { Click_Event(); })};
  ui::Button tap_02{&guid_02, "guideTap", Click([this] { Click_Event(); })};
  ui::Button tap_03{&guid_03, "guideTap", Click([this] { Click_Event(); })};
  Dialog guid_04{this, "GuideSummary"};
  ui::Button btnOk{&guid_04, "btnOk", Click([this] { Click_Event(); })};
};

}  // namespace qianfan
