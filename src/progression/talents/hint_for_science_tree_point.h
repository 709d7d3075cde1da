#pragma once

#include <string>

#include "core/hints/popup.h"

namespace qianfan {

// The talent points that a finished life has earned, which an ad or a share may double.
class HintForScienceTreePoint : public Popup {
 public:
  explicit HintForScienceTreePoint(Node* parent) : Popup(parent, "TalentPointsDialog", Layer::kHint) {}

  void SetMsg(const std::string& point);
  // Credits the doubling, at most once for a life, and shows the total.
  void SetMsgAfterShare();
  void SetMsgAfterOnlyShare() { SetMsgAfterShare(); }
  void SetMsgAfterShareWithoutReward();

 private:
  void OnCreate() override;
  // The dialog steps aside for the ad or the share, which bring it back.
  void WatchAD();
  static void ShareForDoubleSciencePoint();
  static void ShareWithoutReward();
  void OnClickClose() override { Close(); }
  void Close();

  int curPoint = 0;
  bool mayDouble_ = false;

  ui::Text txTitleFormer{this, "txTitleFormer"};
  ui::Text txTitlePoiont{this, "txTitlePoiont"};
  ui::Button objBtn{this, "objBtn", Click(ShareForDoubleSciencePoint), kHidden};
  ui::Button objBtn_AD{this, "objBtn_AD", Click([this] { WatchAD(); })};
  ui::Button objOnlyShareBtn{this, "objOnlyShareBtn", Click(ShareWithoutReward)};
};

}  // namespace qianfan
