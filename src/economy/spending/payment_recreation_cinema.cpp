/*
 * Shows the films left and opens the top-up while there are any.
 */
#include "economy/spending/payment_recreation_cinema.h"

#include "core/hints/game_hint_controller.h"
#include "core/registry/game_data_controller.h"
#include "economy/top_up/add_money.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

void CinemaState::ShowCount() {
  state_Obj.SetActive(Registry().movieTime > 0);
  // Three films left read as (3/5). The five is fixed text, not taken from the registry.
  num_text.SetText(Format("({0}/5)", Registry().movieTime));
}

void Payment_Recreation_Cinema::ShowCinema() {
  if (Registry().movieTime <= 0) return Hints().TellGood(Tr("tx_ui_spendCinemaOver"));
  AddMoney::instance->ShowMsg();
}

}  // namespace qianfan
