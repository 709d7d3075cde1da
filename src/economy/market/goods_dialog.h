/*
 * Holds the picker, the texts and the guide's lock for trading goods. A derived dialog shows the
 * good, sets the lock and offers a count, and the picker then reports changes through
 * `OnCountChanged`, here in single units.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/hints/popup.h"
#include "core/life/guid_controller.h"
#include "economy/market/item_data.h"
#include "foundation/toolkit/count_picker.h"
#include "platform/plugins/global_tool.h"

namespace qianfan {

// What the dialogs for buying and selling goods share.
class GoodsDialog : public Popup {
 protected:
  using Popup::Popup;

  virtual void OnCountChanged(std::int64_t units) = 0;

  void ShowGood(const ItemData& good) {
    nameImage_UI.SetSprite(good.iconName);
    item_name.SetText(good.name);
  }

  // The guide leaves only the confirm button, and points at it.
  void LockForGuide(bool locked) {
    picker.SetInteractable(!locked);
    close_Btn.SetInteractable(!locked);
    touch_obj.SetActive(locked);
  }

  void AdvanceGuide(const char* pointId) {
    // Unlocks before the test, so that the controls come back even when no guide is pending.
    LockForGuide(false);
    if (!GuidController::IsPending()) return;
    GlobalTool::WritePoint(pointId);
    GuidController::instance->GuidNextEvent();
  }

  void CloseRefused() {
    Hide();
    Sound().PlayOnClickButtonFailedSound();
  }

  // Declared ahead of the picker and the texts, which take it as their parent, because members are
  // built in the order of their declaration.
  Node offer{this, "offer"};
  CountPicker picker{&offer, "picker", [this](std::int64_t units) { OnCountChanged(units); }};
  ui::Text hint_UI{&offer, "hint_UI"};
  ui::Text hintTotal_UI{&offer, "hintTotal_UI"};

 private:
  ui::Image nameImage_UI{this, "nameImage_UI"};
  ui::Text item_name{this, "item_name"};
  Node touch_obj{this, "touch_obj", kHidden};
};

}  // namespace qianfan
