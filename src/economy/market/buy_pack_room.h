#pragma once

#include <cstdint>

#include "core/hints/popup.h"
#include "engine/base/numbers.h"

namespace qianfan {

// Sells warehouse room up to the next full hundred; each hundred costs twice the one before. The slider stands for
// the current hundred, so it starts at the room that is already there.
class BuyPackRoom : public Popup {
 public:
  explicit BuyPackRoom(Node* parent) : Popup(parent, "BuyRoomDialog") {}

 private:
  void OnCreate() override;
  void OnActivate() override;
  void GetPackRoomADReward();
  void OnType();
  void OnEndEdit();
  void sliderValueChangeEvent();
  void OnClickBuy();
  // What the cash pays for of the rooms on offer.
  std::int64_t MostRooms() const;
  void Choose(std::int64_t rooms, bool rewriteField = true);

  Money perPackPrice = 10'000;
  std::int64_t m_count = 100;  // rooms on offer
  std::int64_t c_count = 0;    // rooms owned within this hundred

  Node buy_UI{this, "buy_UI"};
  ui::Input m_Input_UI{&buy_UI, "input_UI", [this] { OnEndEdit(); }, [this] { OnType(); }};
  ui::Slider slider_UI{&buy_UI, "slider_UI", [this] { sliderValueChangeEvent(); }};
  ui::Text txPrice{&buy_UI, "txPrice"};
  ui::Text m_Hint_UI{&buy_UI, "m_Hint_UI"};
  ui::Button btnBuy{&buy_UI, "btnBuy", [this] { OnClickBuy(); }};
  Node m_notEnough_UI{this, "m_notEnough_UI", kHidden};
  ui::Text txLeftADTime{this, "txLeftADTime"};
  ui::Button ad_Button{this, "ad_Button"};
  Node cancel_Button{this, "cancel_Button"};  // the close button's caption, while no video is left
};

}  // namespace qianfan
