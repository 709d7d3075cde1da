#pragma once

#include "engine/base/instanced.h"
#include "platform/share/android_share.h"
#include "platform/share/ios_share.h"
#include "platform/share/share_sheet.h"

namespace qianfan {

// What the share buttons call. A screen that can be shared fills in its part of `targets` once, in its OnCreate:
//
//   Sharing().targets.qualifying = {.beforeShare = [this] { BeforeShare(); }, ...};
class ShareController : public Node, public Instanced<ShareController> {
 public:
  explicit ShareController(Node* parent) : Node(parent, "ShareController"), Instanced(this) {}

  void Share_Start() { m_AndroidShare.Share_Start(); }
  void Share_UpGrade() { m_AndroidShare.Share_UpGrade(); }
  void Share_Over() { m_AndroidShare.Share_Gameover(); }
  void Share_DoubleReward() {
    targets.hideTalentPoints();
    m_AndroidShare.Share_Reward();
  }
  void Share_WithoutDoubleReward() {
    targets.hideTalentPoints();
    m_AndroidShare.Share_WithoutReward();
  }
  void Share_DoubleReward_Qualifying() { m_AndroidShare.Share_Reward_QualifyingDoubleTalentPoint(); }
  void Share_WithoutDoubleReward_Qualifying() { m_AndroidShare.Share_Reward_QualifyingNoDoubleTalentPoint(); }

  ShareTargets targets;
  ShareSheet sheet{this};
  AndroidShare m_AndroidShare{this, targets, sheet};
  IOSShare m_IOSShare{this, targets, sheet};
};

inline ShareController& Sharing() { return *ShareController::instance; }

}  // namespace qianfan
