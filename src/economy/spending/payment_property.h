#pragma once

#include <string>

#include "economy/bag/knapsack_payment.h"
#include "economy/spending/payment_list.h"

namespace qianfan {

// Sells cars or houses into the bag. Each further one in a life impresses people less.
class PaymentProperty : public PaymentList {
 public:
  void SetButton() override;

  float reputationMul = 0.7f;   // what each purchase does to the next factor
  float reputationMul_use = 1;  // the factor on the next purchase's reputation

 protected:
  PaymentProperty(Node* parent, std::string name, Knapsack_Payment kind);

  virtual double TalentDiscount() const = 0;  // percent
  virtual void AfterPurchase(const PropertyData& item) = 0;

 private:
  std::size_t RowCount() const override { return PropertyTable(kind_).size(); }
  const PropertyData& Row(std::size_t m) const override { return PropertyTable(kind_)[m]; }
  Money PriceOf(const SpendingData& item) const override;
  void ShowDetailMsg(std::size_t m, Money price) override;
  void Apply(std::size_t m, Money price) override;
  int ReputationOf(const PropertyData& item) const;
  std::string Effects(const PropertyData& item) const;

  const Knapsack_Payment kind_;
};

class Payment_Car : public PaymentProperty {
 public:
  explicit Payment_Car(Node* parent) : PaymentProperty(parent, "Car", Knapsack_Payment::Car) {}

 private:
  double TalentDiscount() const override;
  void AfterPurchase(const PropertyData& item) override;
};

class Payment_DwellingHouse : public PaymentProperty {
 public:
  explicit Payment_DwellingHouse(Node* parent)
      : PaymentProperty(parent, "DwellingHouse", Knapsack_Payment::DwellingHouse) {}

 private:
  double TalentDiscount() const override;
  void AfterPurchase(const PropertyData& item) override;
};

}  // namespace qianfan
