/*
 * Handles the two ways out of the review dialog. Both end in Cancel, which sets the profile's flag
 * and saves it before hiding the dialog, so declining is recorded in the same way as going to the
 * store.
 */
#include "platform/share/hint_for_comment.h"

#include "core/hints/game_hint_controller.h"
#include "engine/base/format.h"
#include "engine/host/host.h"
#include "foundation/profile/player_prfs_tools.h"

namespace qianfan {

void HintForComment::OK() {
  const Settings& settings = TheHost().settings;
  const std::string page = Format("/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id={0}",
                                  settings.Text("reviewAppId"));
  TheHost().desktop.OpenUrl("itms-apps://" + settings.Text("reviewHost") + page);
  Cancel();
}

void HintForComment::Cancel() {
  Profile().tag_comment = true;
  SaveProfile();
  Hide();
  Hints().ShowHintText();
}

}  // namespace qianfan
