/*
 * Keeps the rows of a bag page in step with the units owned. SetMsg removes the rows whose ID is
 * gone, then walks units and rows side by side, adding missing rows and updating the counts. A
 * click on a row offers its newest unit for sale.
 */
#include "economy/bag/knapsack_show.h"

#include <algorithm>

#include "economy/bag/knapsack_controller.h"
#include "engine/base/format.h"
#include "foundation/effects/icon_gather_controller.h"

namespace qianfan {

Knapsack_PaymentItem_Pre::Knapsack_PaymentItem_Pre(Node* parent, const PropertyData& item, ui::Action action)
    : Button(parent, "Knapsack_PaymentItem_Pre", Click(std::move(action))), ID(item.ID) {
  icon.SetSprite(Registry().m_IconGatherController->dicIcon_Payment[item.iconName]);
  txName.SetText(item.name);
}

void Knapsack_PaymentItem_Pre::UpdateUI(std::size_t units) { txNum.SetText("x" + ToText(units)); }

// Rows that stay are kept, so that the list does not lose its place.
void KnapsackShow::SetMsg() {
  // Walks a copy of the row pointers, because Remove changes the list itself.
  for (Knapsack_PaymentItem_Pre* row : std::vector(begin(), end())) {
    if (!units.contains(row->ID)) Remove(*row);
  }
  for (std::size_t index = 0; const auto& [id, group] : units) {
    // New IDs come last in the units, so after the removals the rows match the first units in
    // order, and running out of rows means a new ID.
    if (index == size()) Add(*group.front().data, [this, ID = id] { Bag().SetShowSaleMsg(*this, ID); });
    (*this)[index++].UpdateUI(group.size());
  }
}

}  // namespace qianfan
