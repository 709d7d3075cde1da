#include "company/business.h"

#include <utility>

#include "core/hints/refusals.h"
#include "core/sound/game_sound_controller.h"

namespace qianfan {

Business::Business(Node* parent, std::string name) : Component(parent, std::move(name)) { ShowObj(false); }

bool RefusedBusiness() {
  if (!RefusedWhileIll()) return RefusedWhileIdle();
  Sound().PlayOnClickButtonFailedSound();
  return true;
}

}  // namespace qianfan
