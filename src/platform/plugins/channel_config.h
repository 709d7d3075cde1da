#pragma once

#include <map>
#include <string>

#include "foundation/tables/packed_table.h"

namespace qianfan {

// Only the first three are in use.
enum class ChannelConfigType {
  appId,
  codeId,
  channel,
  version_url,
  notice_url,
  update_url,
  UMengKey,
  GDTID,
  GDTSECRET,
  dataRangerID,
  reyunKey
};

// Names the channel that this copy is distributed through, and carries its ad ids.
class ChannelConfig : public AbstractConfig<ChannelConfig> {
 public:
  // Reaching `Instance` is what loads the table.
  void Init() const {}
  // "" when the table has no such row.
  std::string Get(ChannelConfigType key) const;
  // The game is distributed through two stores, each with its own pages. This is the second.
  bool IsForumChannel() const;

 private:
  std::string FileName() const override { return "ChannelConfig.data"; }
  void MakeDic(const GameDataTableParser& parse) override;

  std::map<ChannelConfigType, std::string> config_content;
};

}  // namespace qianfan
