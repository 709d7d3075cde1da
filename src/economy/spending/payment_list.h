#pragma once

#include <cstddef>
#include <string>

#include "economy/spending/i_payment.h"
#include "economy/spending/spending_tables.h"

namespace qianfan {

// A row of a category's list.
class Payment_ItemWithIcon : public ui::Button {
 public:
  Payment_ItemWithIcon(Node* parent, const SpendingData& item, ui::Action action);

  ui::Image icon{this, "icon"};
  ui::Text txName{this, "txName"};
  ui::Text txPrice{this, "txPrice"};
};

// A category that sells the rows of a table: a press on a row opens the detail dialog, and its confirm button pays.
class PaymentList : public IPayment {
 public:
  void SetButton() override;
  // The press on row `m`.
  void Pay(std::size_t m);
  void Pay() override;

 protected:
  using IPayment::IPayment;

  virtual std::size_t RowCount() const = 0;
  virtual const SpendingData& Row(std::size_t m) const = 0;
  virtual Money PriceOf(const SpendingData& item) const;
  // Fills the texts of the dialog.
  virtual void ShowDetailMsg(std::size_t m, Money price);
  // What the purchase does, once it is paid for.
  virtual void Apply(std::size_t m, Money price) = 0;

  ui::List<Payment_ItemWithIcon> rows{this, "rows"};
  Popup ObjBG{this, "PurchaseDialog"};
  ui::Text txItem{&ObjBG, "txItem"};
  ui::Text cost_UI{&ObjBG, "cost_UI"};
  ui::Text txProperty{&ObjBG, "txProperty"};

 private:
  // Talents and a spouse change the prices only while another page is open.
  void OnActivate() override { ShowPrices(); }
  void ShowPrices();

  std::size_t current_ = 0;  // the row in the dialog

  ui::Image imgIcon{&ObjBG, "imgIcon"};
  ui::Button btnPay{&ObjBG, "btnPay", [this] { Pay(); }};
  NotEnoughPanel objNotEnough{this};
};

}  // namespace qianfan
