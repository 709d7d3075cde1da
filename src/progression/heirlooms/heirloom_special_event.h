#pragma once

#include <optional>

#include "core/hints/game_hint_controller.h"
#include "progression/heirlooms/hint_for_treasure.h"
#include "progression/heirlooms/hint_for_treasure_idle_about.h"

namespace qianfan {

// What the chosen heirloom does in a life: its properties, and the skill of its ID. Without one, nothing here acts.
class HeirloomSpecialEvent : public Node {
 public:
  explicit HeirloomSpecialEvent(Node* parent) : Node(parent, "HeirloomSpecialEvent") {}

  // At the start of a life, in this order.
  void Init();
  void GetOneMoreFere();
  void Goodluck();
  void IdleAbout();  // and every year
  void FixedEvent();

  // In the yearly turn.
  void ActEveryYearEvent();
  void HeirloomSkill_1006();

  // When the market has no news.
  void TreasureTime();
  void RagingStorm();

  // For the hint queue: opens the panel of a queued message, and says whether that kind has one.
  bool ShowSkillPanel(HintType_Other type);

 private:
  enum class Skill { kKeepAge = 1001, kOneMorePartner, kGoodLuck, kIdleAbout, kRagingStorm, kIndustryBoom };

  bool Has(Skill skill) const { return data && data->ID == static_cast<int>(skill); }
  bool OfferRagingStorm();
  void RagingStorm_SealAllGoods();

  std::optional<HeirloomTreasureData> data;  // as it was when the life began

  HintForTreasure m_HintForTreasure{this};
  HintForTreasure_IdleAbout objIdleAboutTab{this};
  SkillOffer objRagingStormTab{this, "SellAllDialog"};
  ui::Text txRagingStormTab{&objRagingStormTab, "txRagingStormTab"};
  ui::Button btnSellAll{&objRagingStormTab, "btnSellAll", Click([this] { RagingStorm_SealAllGoods(); })};
};

}  // namespace qianfan
