/*
 * Fetches small text files from the content server and hands their values to the announcement
 * panel and the exchange manager. A failed download changes nothing, so the earlier values stay in
 * place.
 */
#include "online/server/content_downloads.h"

#include <algorithm>

#include "core/registry/game_data_controller.h"
#include "engine/base/record_json.h"
#include "engine/net/network.h"
#include "online/server/announcement_manager.h"
#include "platform/plugins/channel_config.h"
#include "platform/plugins/public_tools.h"
#include "progression/store/exchange_manager.h"
#include "services/services_host.h"

namespace qianfan {
namespace {

struct VersionFile {
  std::string version;
  JSON_FIELDS(version)
};

struct AboutFile {
  std::string about;
  JSON_FIELDS(about)
};

std::string ContentFolderUrl() { return Services().WebAddress("contentHost") + "/qfymCN/"; }

}  // namespace

Task GetVisonMsg() {
  HttpReply reply;
  co_await TheNetwork().http.Get(ChannelFileUrl("version.txt"), reply);
  const auto file = FromJson<VersionFile>(reply.body);
  // Text that is not a version is dropped, which leaves the unknown version that ShowIfDue checks
  // for.
  if (reply.ok() && file && PublicTools::IsVersion(file->version)) {
    Registry().m_AnnouncementManager->Net_version = file->version;
  }
}

Task GetAboutMsg() {
  HttpReply reply;
  co_await TheNetwork().http.Get(ContentFolderUrl() + "about.txt", reply);
  const auto file = FromJson<AboutFile>(AfterByteOrderMark(reply.body));
  if (reply.ok() && file) ExchangeManager::instance->strAbout = file->about;
}

std::string ChannelFileUrl(std::string_view file) {
  return ContentFolderUrl() + (ChannelConfig::Instance().IsForumChannel() ? "hykb/" : "taptap/") + std::string(file);
}

// Three bytes are cut without checking what they are, so a file passed here must begin with the
// mark. The limit keeps substr from throwing on a shorter reply: two bytes give an empty view. The
// result points into the caller's bytes, which must outlive it.
std::string_view AfterByteOrderMark(std::string_view bytes) {
  constexpr std::size_t kMarkLength = 3;
  return bytes.substr(std::min(bytes.size(), kMarkLength));
}

}  // namespace qianfan
