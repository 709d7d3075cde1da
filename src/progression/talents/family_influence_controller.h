#pragma once

#include <vector>

#include "core/hints/popup.h"
#include "progression/talents/family_influence_item.h"

namespace qianfan {

// The family influence tab: one chain of purchases on a board that winds down in rows of three.
class FamilyInfluenceController : public Component {
 public:
  explicit FamilyInfluenceController(Node* parent) : Component(parent, "FamilyInfluencePage", kHidden) {}

  // Refunds all items if the profile's belong to another version of the tree, and records the current version.
  static void ReturnPoint();
  // At the start of every life, in this order.
  void SetItemSpecialEvent();
  static void ActItemSpecialEvent();

  // Null while the board is empty.
  const ui::Button* FirstButton() const { return tfContent.empty() ? nullptr : &tfContent[0].btn; }

 private:
  // A place on the board, which may be empty.
  struct Cell : Node {
    Cell(Node* parent, const FamilyInfluenceItem* shownItem);
    void UpdateIcon();

    const FamilyInfluenceItem* item;
    ui::Button btn{this, "btn"};
    ui::Image icon{&btn, "icon"};
    ui::Text txName{&btn, "txName"};
    // The path to the next item, selected once that has been bought. Its look says which way it runs.
    Node img_bg{this, "img_bg"};
  };

  void OnActivate() override;
  void ChangeDataSequence();
  void AddCell(FamilyInfluenceItem* item, const char* pathDirection);
  void RefreshUI();
  void ShowItemMsg(FamilyInfluenceItem& item);
  void Buy();

  bool tag_init = false;
  bool tag_setSpecialEvent = false;
  FamilyInfluenceItem* curItem = nullptr;

  ui::List<Cell> tfContent{this, "board"};
  Popup objSelect{this, "InfluenceDialog"};
  ui::Image imgSelect_icon{&objSelect, "imgIcon"};
  ui::Text txSelect_title{&objSelect, "txSelect_title"};
  ui::Text txSelect_cost{&objSelect, "txSelect_cost"};
  ui::Button btnSelect_ok{&objSelect, "btnSelect_ok", [this] { Buy(); }};
};

}  // namespace qianfan
