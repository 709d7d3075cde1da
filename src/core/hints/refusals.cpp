/*
 * Checks that callers run before an action, each giving the player its own message or sound when
 * it fails. Mind the results: true from a `Refused` check means stop, but true from `PayDiamonds`
 * means the price is paid and the action may go on.
 */
#include "core/hints/refusals.h"

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"

namespace qianfan {

bool RefusedOutsideLife() {
  if (Registry().isGameStart) return false;
  Sound().PlayOnClickButtonFailedSound();
  return true;
}

bool RefusedWhileIll() {
  if (!Registry().isill) return false;
  // `ShowIsill` only queues, so the queue has to be shown here; `TellBad` does both.
  Hints().ShowIsill(ThePlayer().currentillTime);
  Hints().ShowHintText();
  return true;
}

bool RefusedWhileIdle() {
  if (!ThePlayer().tag_idleAbout) return false;
  Hints().TellBad(Tr("tx_code_heirloomIdleAboutAct"));
  Sound().PlayOnClickButtonFailedSound();
  return true;
}

bool PayDiamonds(int cost) {
  // An exact balance is enough: 10 diamonds pay a cost of 10 and leave 0.
  if (Profile().diamond < cost) {
    Hints().TellBad(Tr("tx_code_NotEnoughDiamond"));
    return false;
  }
  Profile().diamond -= cost;
  SaveProfile();
  return true;
}

}  // namespace qianfan
