/*
 * Declares the mine tab's confirmation dialog and its warning panel; both take their text from
 * Init, so one instance of each can serve all the cards.
 */
#pragma once

#include "company/business.h"
#include "company/business_card.h"

namespace qianfan {

// A forward declaration is enough, since the card is only passed by reference.
class BBC_CoalMine;

// Asks before a mine is bought or sold.
class BBC_CoalMineDeal : public BusinessDeal {
 public:
  explicit BBC_CoalMineDeal(Node* parent) : BusinessDeal(parent, "MineDeal") {}

  void Init(const BBC_CoalMine& card, DealType type, ui::Action onConfirm);
};

class BBC_CoalMineTip : public MessagePanel {
 public:
  explicit BBC_CoalMineTip(Node* parent) : MessagePanel(parent, "BBC_CoalMineTip", "bad") {}

  void Init(TipType type);
};

}  // namespace qianfan
