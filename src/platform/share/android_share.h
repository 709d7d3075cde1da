#pragma once

#include <string>

#include "platform/share/result_share.h"

namespace qianfan {

// Android's share sheet does not tell how a share ended, so every share counts as done.
class AndroidShare : public ResultShare {
 public:
  AndroidShare(Node* parent, const ShareTargets& targets, SharePlugin& plugin)
      : ResultShare(parent, "AndroidShare", targets, plugin) {}

  void Share_Start();
  void Share_UpGrade();
  void Share_Gameover() { ShareResult(ShareType::Gameover, Sort::kPlain, false); }
  void Share_Reward_QualifyingDoubleTalentPoint() { ShareTalentPoints(ShareType::Qualigying, true); }
  void Share_Reward_QualifyingNoDoubleTalentPoint() { ShareTalentPoints(ShareType::Qualigying, false); }

 private:
  void ShareScreen() override;
  Task SharePicture(std::string picture, const char* fileName);

  std::string imgStartShare = "share_poster";  // a key of the picture dictionary: its title is in either script
};

}  // namespace qianfan
