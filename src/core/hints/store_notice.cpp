/*
 * Gathers the troubles of the save store into one panel. Two callbacks report failures as they
 * happen, and the first frame reports a damaged file that was noted in `Prefs` earlier. All of
 * them end in `Tell`, which joins messages that overlap.
 */
#include "core/hints/store_notice.h"

#include "engine/base/format.h"
#include "engine/host/host.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/profile/player_prfs_tools.h"

namespace qianfan {

// The texts come from the packed dictionary, since this may have to speak before the language list is loaded.
StoreNotice::StoreNotice(Node* parent) : Component(parent, "StoreNotice") {
  Prefs().saveFailed.Add([this] { Tell(MultiLanguageCtrl::Instance().GetText("store_write_failed")); }, this);
  PlayerPrfsTools::Instance().unreadableKept.Add(
      [this](const std::string& sideKey) {
        Tell(Format(MultiLanguageCtrl::Instance().GetText("store_unreadable"), sideKey));
      },
      this);
}

StoreNotice::~StoreNotice() {
  // The callbacks hold `this`, which is also the key they were added under, so they must go before
  // the object does.
  Prefs().saveFailed.Remove(this);
  PlayerPrfsTools::Instance().unreadableKept.Remove(this);
}

void StoreNotice::OnFirstFrame() {
  // The exchange clears the note while reading it, so the damage is told once.
  const std::string keptAt = std::exchange(Prefs().damagedFile, "");
  const Store::Read read = std::exchange(Prefs().damagedFileRead, Store::Read::kNothing);
  if (keptAt.empty()) return;
  const char* const key = read == Store::Read::kAll              ? "store_moved_aside"
                          : read == Store::Read::kWhatStillReads ? "store_rescued"
                                                                 : "store_damaged";
  Tell(Format(MultiLanguageCtrl::Instance().GetText(key), keptAt));
}

void StoreNotice::Tell(const std::string& text) {
  // While the panel is open, new text is added below a blank line, so a second failure does not
  // wipe out an unread first one. Once it is closed, the text starts afresh.
  txContent.SetText(panel.active() ? txContent.text() + "\n\n" + text : text);
  btnOk.SetLabel(MultiLanguageCtrl::Instance().GetText("ok"));
  panel.Show();
}

}  // namespace qianfan
