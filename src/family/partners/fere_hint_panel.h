/*
 * Shows a message panel with a partner's portrait and name, looked up by ID each time Say is
 * called.
 */
#pragma once

#include <string>
#include <utility>

#include "core/hints/popup.h"
#include "engine/base/text.h"
#include "family/partners/appointment_person.h"

namespace qianfan {

// A partner's words beside their portrait, on the title menu's screens.
class FereHintPanel : public MessagePanel {
 public:
  FereHintPanel(Node* parent, ui::Action afterwards)
      : MessagePanel(parent, "objFereHintTab", "", std::move(afterwards)) {
    SetView("PartnerWordsPanel");
  }

  void Say(int partnerID, const std::string& words, bool inColour) {
    // An unknown ID gives null: portrait and name are then blanked, so nothing of an earlier
    // speaker remains, while the words still appear.
    const Appointment_Person* partner = FindPartner(partnerID);
    imgFereIcon.SetSprite(partner ? partner->spHead : "");
    imgFereIcon.SetGrey(!inColour);
    txFereName.SetText(partner ? partner->name : "");
    ShowText(WithLineBreaks(words));
  }

 private:
  ui::Image imgFereIcon{this, "imgFereIcon"};
  ui::Text txFereName{this, "txFereName"};
};

}  // namespace qianfan
