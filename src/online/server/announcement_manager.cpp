/*
 * Decides at the start whether a notice is due, and fills the panel from a file on the server. The
 * text is fetched once, on the panel's first frame, and the type held when the reply arrives
 * selects the update or the plain wording. Closing a panel that opened by itself goes on to the
 * offline income.
 */
#include "online/server/announcement_manager.h"

#include <utility>
#include <vector>

#include "core/registry/game_data_controller.h"
#include "engine/host/host.h"
#include "engine/net/network.h"
#include "foundation/profile/player_prfs_tools.h"
#include "idle/on_hook_controller.h"
#include "online/server/content_downloads.h"
#include "platform/plugins/channel_config.h"
#include "platform/plugins/public_tools.h"

namespace qianfan {
namespace {

struct Notice {
  std::string title;
  std::string content;
  std::string titleUpdate;
  std::string updateContent;
  std::string date;
  JSON_FIELDS(title, content, titleUpdate, updateContent, date)
};

struct AnnouncementJsonClass {
  std::vector<Notice> notice;
  JSON_FIELDS(notice)
};

std::string UpdatePage() {
  return TheHost().settings.Text(ChannelConfig::Instance().IsForumChannel() ? "forumStorePageUrl" : "storePageUrl");
}

}  // namespace

AnnouncementManager::AnnouncementManager(Node* parent)
    : Popup(parent, "NoticeDialog"), downloader_(parent->Create<Component>("NoticeDownloader")) {}

void AnnouncementManager::ShowIfDue() {
  type = PublicTools::CheckVersion(QIANFAN_VERSION, Net_version) ? Type::kUpdate : Type::kPlain;
  if (type == Type::kPlain) {
    // A plain notice is skipped if this version was already announced or no version has been
    // downloaded. The version is saved before the panel opens, so it is not announced again at the
    // next start.
    if (Net_version == Profile().gameVersion || Net_version == kUnknownVersion) return;
    Profile().gameVersion = Net_version;
    SaveProfile();
  }
  ShowAnnouncement();
  // Set only on this path, so a panel opened by hand does not bring up the offline income when it
  // closes.
  tag_autoShow = true;
}

void AnnouncementManager::ShowAnnouncement() {
  appstoreUpdate.Hide();
  Registry().tag_hasAnounce = true;
  Sound().PlayOnClickButtonSound();
  Show();
}

void AnnouncementManager::CloseAnnouncement() {
  Popup::OnClickClose();
  Registry().tag_hasAnounce = false;
  // The offer of the start has waited for this.
  if (std::exchange(tag_autoShow, false)) Idle().m_OnHookOfflineIncome.ShowOfflineIncome();
}

Task AnnouncementManager::DownloadAnnoucement() {
  HttpReply reply;
  co_await TheNetwork().http.Get(ChannelFileUrl("notice_Info.txt"), reply);
  const auto af = FromJson<AnnouncementJsonClass>(AfterByteOrderMark(reply.body));
  // On a failed request, unreadable text or an empty list the panel keeps its texts and the update
  // button stays hidden.
  if (!reply.ok() || !af || af->notice.empty()) co_return;
  const Notice& latest = af->notice.back();
  const bool update = type == Type::kUpdate;
  txNoticeTitle.SetText(update ? latest.titleUpdate : latest.title);
  txNoticeContent.SetText(update ? latest.updateContent : latest.content);
  txNoteceDate.SetText(latest.date);
  // Without a page address the button would have nothing to open.
  appstoreUpdate.SetActive(update && !UpdatePage().empty());
}

void AnnouncementManager::OnClickIOSUpdate() { TheHost().desktop.OpenUrl(UpdatePage()); }

}  // namespace qianfan
