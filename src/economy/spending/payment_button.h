#pragma once

#include <string>
#include <utility>

#include "engine/scene/widgets.h"
#include "foundation/toolkit/visibility.h"

namespace qianfan {

// The header of a section that folds. It is highlighted while the section is open.
class Payment_Button : public ui::Button {
 public:
  Payment_Button(Node* parent, std::string name, Node& section)
      : Button(parent, std::move(name), [this] { selected() ? OnClickHide() : OnClickShow(); }), control_Obj(section) {}

  void OnClickShow() {
    ObjectShowORHide::ShowObj(control_Obj);
    SetSelected(true);
  }
  void OnClickHide() {
    ObjectShowORHide::HideObj(control_Obj);
    SetSelected(false);
  }

 private:
  Node& control_Obj;
};

}  // namespace qianfan
