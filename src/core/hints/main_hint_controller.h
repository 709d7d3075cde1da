#pragma once

#include <deque>
#include <string>

#include "core/hints/popup.h"
#include "family/partners/fere_hint_panel.h"

namespace qianfan {

enum class HintType_MainOther {
  None,
  Common,
  TalentNotEnough,
  DiamondNotEnough,
  BuyDiamond,
  GetTalentPoint,
  Achievement,
  FereWord
};

struct HintEvent {
  std::string text;
  bool isGoodEvent = true;
  bool ifPlaySound = true;
  std::string OtherMsg;  // for a partner's words, the partner's ID
  HintType_MainOther type_mainOther = HintType_MainOther::None;
};

// The messages of the title menu and the screens that it opens.
class MainHintController : public Node {
 public:
  static inline MainHintController* _instance = nullptr;

  explicit MainHintController(Node* parent);
  ~MainHintController() override;

  void ShowHintText();

  // Queue a message and show the queue at once.
  void TellGood(const std::string& text);
  void TellBad(const std::string& text);

  void ShowMainOtherHint(const std::string& text, bool isGoodEvent, bool ifPlaySound = true,
                         HintType_MainOther type = HintType_MainOther::Common);
  void ShowTalentNotEnough();
  void ShowDiamondNotEnough();
  void OtherHint_AddFereWordHint(HintEvent event, bool isGoodEvent, bool ifPlaySound);
  // Shows a partner's words at once, beside a portrait in colour or in grey.
  void ShowFereHint(const HintEvent& event, bool tag_color);

 private:
  void ShowPlain(const HintEvent& event, const char* look);
  ui::Action Resume() {
    return [this] { ShowHintText(); };
  }

  std::deque<HintEvent> listOtherMsg;

  MessagePanel objHint{this, "objHint", "info", Resume()};
  MessagePanel objHintForBuyDiamond{this, "objHintForBuyDiamond", "diamonds", Resume()};
  MessagePanel objHintForGetPoint{this, "objHintForGetPoint", "points", Resume()};
  FereHintPanel objFereHintTab{this, Resume()};
};

inline MainHintController& MenuHints() { return *MainHintController::_instance; }

}  // namespace qianfan
