/*
 * Turns the rows of the channel table into a map by ChannelConfigType and answers lookups from it.
 */
#include "platform/plugins/channel_config.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace qianfan {
namespace {

// In the order of ChannelConfigType.
constexpr std::array kChannelKeys{"appId",    "codeId", "channel",   "version_url",  "notice_url", "update_url",
                                  "UMengKey", "GDTID",  "GDTSECRET", "dataRangerID", "reyunKey"};

}  // namespace

std::string ChannelConfig::Get(ChannelConfigType key) const {
  const auto found = config_content.find(key);
  return found == config_content.end() ? "" : found->second;
}

bool ChannelConfig::IsForumChannel() const {
  const std::string channel = Get(ChannelConfigType::channel);
  // A channel that contains both names does not count as the forum channel.
  return Contains(channel, "hykb") && !Contains(channel, "taptap");
}

// Takes one row. A row without a key name is skipped silently, an unknown key with a warning.
void ChannelConfig::MakeDic(const GameDataTableParser& parse) {
  const std::optional<std::string> name = KeyName(parse);
  if (!name) return;
  const auto known = std::ranges::find(kChannelKeys, *name);
  if (known == kChannelKeys.end()) return LogWarning("unknown channel key " + *name);
  // The position in kChannelKeys becomes the enum value: "channel" is at index 2, which is
  // ChannelConfigType::channel. A key added to one list must go to the same place in the other.
  const auto key = static_cast<ChannelConfigType>(known - kChannelKeys.begin());
  // emplace() never overwrites, so of repeated keys the first row stays. A missing value is stored
  // as "".
  if (!config_content.emplace(key, parse.GetFieldValue("config_content").value_or("")).second) {
    LogWarning("repeated channel key " + *name);
  }
}

}  // namespace qianfan
