/*
 * Handles buying, selling and showing for a card and its detail panel, which carry the same texts
 * and buttons. A buy or sale button opens the panel and then calls the derived card's OnBuy or
 * OnSale. Buy and Sell move the money first, and then set the flags and the selected look and call
 * UpdateUI. BusinessDeal asks the question beforehand and runs the given action on confirmation.
 */
#include "company/business_card.h"

#include <utility>

#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/base/text.h"

namespace qianfan {
namespace {

constexpr float kBuyBackFactor = 1.5f;

}  // namespace

BusinessCard::Face::Face(BusinessCard& card, Node* parent)
    : name_Text(parent, "name_Text"),
      value_Text(parent, "value_Text"),
      buy_Button(parent, "buy_Button",
                 [&card] {
                   card.SetIntroduceShown(true);
                   card.OnBuy();
                 }),
      sale_Button(parent, "sale_Button", [&card] {
        card.SetIntroduceShown(true);
        card.OnSale();
      }) {}

BusinessCard::BusinessCard(Node* parent, std::string name, std::string panelName)
    : Node(parent, std::move(name)), obj_introduce(this, std::move(panelName)) {}

Money BusinessCard::price() const {
  // Something worth 1,000 costs 1,000 the first time and 1,500 once it has been owned.
  return ifHadBuy ? RoundToLong(static_cast<double>(value()) * kBuyBackFactor) : value();
}

bool BusinessCard::Buy() {
  if (ThePlayer().money < price()) return false;
  // Payment must come before BuySuccess, which sets ifHadBuy: after that, price() would charge a
  // first purchase half as much again.
  ThePlayer().Pay(price());
  Sound().PlayCostMoneySound();
  BuySuccess();
  return true;
}

void BusinessCard::Sell() {
  ThePlayer().Earn(value());
  Sound().PlayAddMoneySound();
  SaleSuccess();
}

void BusinessCard::BuySuccess() {
  ifhasBuy = ifHadBuy = true;
  SetSelected(true);
  UpdateUI();
}

void BusinessCard::SaleSuccess() {
  // ifHadBuy stays set, which is what makes buying back dearer.
  ifhasBuy = false;
  SetSelected(false);
  UpdateUI();
}

void BusinessCard::SwitchShowState() { SetIntroduceShown(!obj_introduce.active()); }

void BusinessCard::SetIntroduceShown(bool shown) {
  CloseOtherIntroduces();
  Sound().PlayOnClickButtonSound();
  obj_introduce.SetActive(shown);
}

std::string BusinessCard::InCardColour(const std::string& text) const {
  return Colored(text, ifhasBuy ? "FFCE87FF" : "FFF4D6FF");
}

void BusinessCard::ShowName(const std::string& name) {
  onCard_.name_Text.SetRichText(InCardColour(name));
  onPanel_.name_Text.SetText(name);
}

void BusinessCard::ShowValue(const std::string& text) {
  for (Face* face : {&onCard_, &onPanel_}) face->value_Text.SetText(text);
}

void BusinessCard::Offer(bool buy, bool sale) {
  for (Face* face : {&onCard_, &onPanel_}) {
    face->buy_Button.SetActive(buy);
    face->sale_Button.SetActive(sale);
  }
}

void BusinessDeal::Ask(std::string question, ui::Button& answer, ui::Action action) {
  HintText.SetRichText(std::move(question));
  // The answer is recognised by its address among the children of `answers`, so it must be one of
  // them to be shown.
  for (Node* button : answers.children()) button->SetActive(button == &answer);
  answer.SetAction([this, action = std::move(action)] {
    // Hiding comes before the action, so that if the action opens this dialog again, it stays
    // open.
    Hide();
    action();
    Sound().PlayOnClickButtonSound();
  });
  Show();
}

}  // namespace qianfan
