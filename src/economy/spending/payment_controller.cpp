/*
 * Passes row building, clearing of totals and hiding on to the categories through listPayment, so
 * a category left out of that list would miss all three.
 */
#include "economy/spending/payment_controller.h"

namespace qianfan {

PaymentController::PaymentController(Node* parent, Node& screen)
    : Node(parent, "PaymentController"), payment_Treatment(this, screen) {}

void PaymentController::Init() {
  // Purchases shrink these factors, so each life starts again from 1.
  payment_Car.reputationMul_use = 1;
  payment_DwellingHouse.reputationMul_use = 1;
  PayItemOnlyLeaveFirst();
}

void PaymentController::SetButton() {
  for (IPayment* category : listPayment) category->SetButton();
}

void PaymentController::ClearPaymentTotalValues() {
  for (IPayment* category : listPayment) category->ClearTotalValues();
}

void PaymentController::PayItemSetFalse() {
  for (IPayment* category : listPayment) category->Hide();
}

}  // namespace qianfan
