/*
 * Chooses the wording of the mine panels from the card's state and from whether the player's mines
 * have turned to oil. The confirm action passes through untouched, so the caller decides what a
 * yes does.
 */
#include "company/mine/bbc_coal_mine_dialogs.h"

#include <utility>

#include "company/mine/bbc_coal_mine.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

// A card whose ifHadBuy is unset is quoted at its value(), the others at their price(). The first
// question has one wording for coal and oil alike.
std::string PurchaseQuestion(const BBC_CoalMine& card) {
  if (!card.ifHadBuy) return Tr("tx_code_FirstbuyMine", card.shownName(), PriceText(card.value()));
  const char* key = ThePlayer().tag_turnCoalToPetroleum ? "tx_code_hasbuyPetroleum" : "tx_code_hasbuyMine";
  return Tr(key, card.shownName(), PriceText(card.price()));
}

}  // namespace

void BBC_CoalMineDeal::Init(const BBC_CoalMine& card, DealType type, ui::Action onConfirm) {
  if (type == DealType::buy) return Ask(PurchaseQuestion(card), buyButton, std::move(onConfirm));
  // The amount comes before the name here, the reverse of the purchase questions, so the arguments
  // can't be swapped to match them.
  Ask(Tr("tx_code_saleMine", PriceText(card.value()), card.shownName()), saleButton, std::move(onConfirm));
}

// A type without a branch here shows nothing and leaves the panel as it was.
void BBC_CoalMineTip::Init(TipType type) {
  const bool oil = ThePlayer().tag_turnCoalToPetroleum;
  if (type == TipType::NotEnoughMoney) {
    ShowText(Tr("tx_code_NotEnoughMoney_tip"));
  } else if (type == TipType::DontHave) {
    ShowText(oil ? Tr("tx_code_DontHavePetroleum_tip") : Tr("tx_code_DontHaveMine_tip"));
  } else if (type == TipType::Cocal_HasBuy) {
    ShowText(oil ? Tr("tx_code_Petroleum_HasBuy_tip") : Tr("tx_code_Cocal_HasBuy_tip"));
  }
}

}  // namespace qianfan
