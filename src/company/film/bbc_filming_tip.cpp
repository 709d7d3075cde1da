/*
 * Turns a reason for refusal into a translated message. Init looks the reason up in a table of
 * text keys, and Refuse adds the sound.
 */
#include "company/film/bbc_filming_tip.h"

#include <utility>

#include "foundation/language/language_controller.h"

namespace qianfan {

void BBC_FilmingTip::Init(TipType type) {
  using enum TipType;
  constexpr std::pair<TipType, const char*> kKeys[] = {
      {NotEnoughMoney, "tx_code_NotEnoughMoney_tip"},
      {OnlyThree, "tx_code_OnlyThree_tip"},
      {NotSelect, "tx_code_NotSelect_tip"},
      {NotEnoughMoneyToCreate, "tx_code_NotEnoughMoneyToCreate"},
      {NotEnoughMoneyToRandomDirector, "tx_code_NotEnoughMoneyToRandomDirector"},
      {NotEnoughMoneyToRandomActor, "tx_code_NotEnoughMoneyToRandomActor"},
      {EnterFilmName, "tx_code_EnterFilmName"},
      {NeedDirector, "tx_code_NeedDirector"},
      {NeedActor, "tx_code_NeedActor"},
      {SameFilmName, "tx_code_SameFilmName"}};
  // A type that is not in the table matches nothing, so the panel is left as it was.
  for (const auto& [tip, key] : kKeys) {
    if (tip == type) ShowText(Tr(key));
  }
}

// The sound plays even when Init finds no text for the type.
void BBC_FilmingTip::Refuse(TipType type) {
  Init(type);
  Sound().PlayOnClickButtonFailedSound();
}

}  // namespace qianfan
