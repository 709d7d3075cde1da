/*
 * Keeps the row being traded and turns the picker's batches into units, so that the derived
 * dialogs reckon in units alone: 3 batches reach `OnCountChanged` as 300. `ShowIndustry` has to
 * come first, because `PriceOf` reads through `data`, which is null until then.
 */
#pragma once

#include <cstdint>

#include "core/hints/popup.h"
#include "economy/industry/industry_type.h"
#include "foundation/toolkit/count_picker.h"

namespace qianfan {

// What the dialogs for buying and selling an industry share. They count in batches.
class IndustryDialog : public Popup {
 protected:
  using Popup::Popup;

  virtual void OnCountChanged(std::int64_t units) = 0;

  void ShowIndustry(Industry_Type& row) {
    data = &row;
    industryTypeImage_UI.SetSprite(row.m_Data.iconName());
    industry_name.SetText(row.m_Data.name);
    Show();
  }

  std::int64_t ChosenUnits() const { return SatMul(picker.count(), Industry_Type::p_K); }
  // The price is widened before the product, so that a large count isn't rounded to the few digits
  // of a float.
  double PriceOf(std::int64_t units) const { return double{data->currentPrice} * static_cast<double>(units); }

  void CloseRefused() {
    Hide();
    Sound().PlayOnClickButtonFailedSound();
  }

  Industry_Type* data = nullptr;

  Node offer{this, "offer"};
  CountPicker picker{&offer, "picker", [this](std::int64_t /*batches*/) { OnCountChanged(ChosenUnits()); }};
  ui::Text hint_UI{&offer, "hint_UI"};

 private:
  ui::Image industryTypeImage_UI{this, "industryTypeImage_UI"};
  ui::Text industry_name{this, "industry_name"};
};

}  // namespace qianfan
