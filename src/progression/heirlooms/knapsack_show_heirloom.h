/*
 * Shows the chosen heirloom's description in the bag, or a notice when there is none.
 */
#pragma once

#include "engine/scene/component.h"
#include "progression/heirlooms/heirloom_treasure.h"
#include "progression/heirlooms/heirloom_treasure_introduction.h"

namespace qianfan {

// The bag's page for the heirloom that this life carries.
class KnapsackShowHeirloom : public Component {
 public:
  explicit KnapsackShowHeirloom(Node* parent) : Component(parent, "KnapsackShowHeirloom") {}

 private:
  void OnActivate() override {
    // Looked up afresh on each activation, since a kept pointer could dangle once the owned list
    // changes.
    const HeirloomTreasureData* treasure = ChosenHeirloom();
    objNoTreasureWord.SetActive(!treasure);
    if (!treasure) return m_HeirloomTreasureIntroduction.HideUI();
    m_HeirloomTreasureIntroduction.ShowMsg(*treasure);
  }

  Node objNoTreasureWord{this, "objNoTreasureWord"};
  HeirloomTreasureIntroduction m_HeirloomTreasureIntroduction{this};
};

}  // namespace qianfan
