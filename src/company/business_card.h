#pragma once

#include <string>

#include "core/hints/popup.h"
#include "engine/base/numbers.h"

namespace qianfan {

// The card of something that the company can own, a team or a mine, and what all their detail panels have.
// Whatever is owned is `selected`.
class BusinessCard : public Node {
 public:
  // What it sells for.
  virtual Money value() const = 0;
  // Buying back what was sold in this life costs half as much again.
  Money price() const;

  // Takes the price and makes it the player's. Returns false, and changes nothing, if the cash is short.
  bool Buy();
  void Sell();
  void CloseMyIntroduce() { obj_introduce.Hide(); }

  virtual void UpdateUI() = 0;

  bool ifhasBuy = false;  // owned now
  bool ifHadBuy = false;  // owned at some time in this life

 protected:
  BusinessCard(Node* parent, std::string name, std::string panelName);

  virtual void CloseOtherIntroduces() = 0;
  virtual void OnBuy() = 0;
  virtual void OnSale() = 0;

  // Rich text in the colour of an owned or an unowned card.
  std::string InCardColour(const std::string& text) const;
  void ShowName(const std::string& name);
  void ShowValue(const std::string& text);
  void Offer(bool buy, bool sale);

  Popup obj_introduce;

 private:
  // The panel covers the card, so it repeats these.
  struct Face {
    Face(BusinessCard& card, Node* parent);

    ui::Text name_Text;
    ui::Text value_Text;
    ui::Button buy_Button;
    ui::Button sale_Button;
  };

  void BuySuccess();
  void SaleSuccess();
  void SwitchShowState();
  void SetIntroduceShown(bool shown);

  ui::Button btnDetail{this, "btnDetail", [this] { SwitchShowState(); }};
  Face onCard_{*this, this};
  Face onPanel_{*this, &obj_introduce};
};

// Asks before a team or a mine changes hands.
class BusinessDeal : public Popup {
 protected:
  using Popup::Popup;

  // Shows the question with `answer` as its only confirm button, which then does `action` and nothing else.
  void Ask(std::string question, ui::Button& answer, ui::Action action);

  Node answers{this, "answers"};
  ui::Button buyButton{&answers, "buyButton"};
  ui::Button saleButton{&answers, "saleButton"};

 private:
  ui::Text HintText{this, "HintText"};
};

}  // namespace qianfan
