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
  Prefs().saveFailed.Remove(this);
  PlayerPrfsTools::Instance().unreadableKept.Remove(this);
}

void StoreNotice::OnFirstFrame() {
  const std::string keptAt = std::exchange(Prefs().damagedFile, "");
  const bool read = std::exchange(Prefs().damagedFileRead, false);
  if (keptAt.empty()) return;
  Tell(Format(MultiLanguageCtrl::Instance().GetText(read ? "store_moved_aside" : "store_damaged"), keptAt));
}

void StoreNotice::Tell(const std::string& text) {
  txContent.SetText(panel.active() ? txContent.text() + "\n\n" + text : text);
  btnOk.SetLabel(MultiLanguageCtrl::Instance().GetText("ok"));
  panel.Show();
}

}  // namespace qianfan
