#pragma once

#include <string>

#include "core/hints/popup.h"

namespace qianfan {

// The notice panel: the server's news, or word of an update with a button to the store.
class AnnouncementManager : public Popup {
 public:
  enum class Type { kPlain = 0, kUpdate = 1 };

  static constexpr const char* kUnknownVersion = "0.0.0";

  explicit AnnouncementManager(Node* parent);

  // As the loading screen ends: an update is announced at every start, the notice of a version once.
  void ShowIfDue();
  void ShowAnnouncement();
  // Which texts of the notice are shown. It counts only until the notice has arrived.
  void SetAnnouncementType(Type shown) { type = shown; }

  // The newest version, once it has been downloaded.
  std::string Net_version = kUnknownVersion;

 private:
  void OnFirstFrame() override { downloader_.StartTask(DownloadAnnoucement()); }
  void OnClickClose() override { CloseAnnouncement(); }
  void CloseAnnouncement();
  Task DownloadAnnoucement();
  void OnClickIOSUpdate();

  Type type = Type::kPlain;
  bool tag_autoShow = false;
  // The notice is fetched only once, so its download must outlast a quick close.
  Component& downloader_;

  ui::Text txNoticeTitle{this, "txNoticeTitle"};
  ui::Text txNoticeContent{this, "txNoticeContent"};
  ui::Text txNoteceDate{this, "txNoteceDate"};
  ui::Button appstoreUpdate{this, "appstoreUpdate", Click([this] { OnClickIOSUpdate(); })};
};

}  // namespace qianfan
