#pragma once

#include <string>

#include "engine/base/numbers.h"

namespace qianfan {

// Something that money turns into reputation and health.
struct SpendingData {
  std::string name;
  Money money = 0;
  int reputarion = 0;
  int health = 0;
  std::string iconName;
};

// A car or a house.
struct PropertyData : SpendingData {
  int ID = 0;
  int ranking = 0;  // its prestige at a reunion
  bool tag_show = true;
  int childRollProperty = 0;  // points that each child gains a year
  int dateSucceeRate = 0;     // percent off the partner lottery's weight of meeting nobody
};

using Payment_Recreation_Data = SpendingData;
using Payment_Donation_Data = SpendingData;
using Payment_Car_Data = PropertyData;
using Payment_DwellingHouse_Data = PropertyData;

void LoadPayment_Recreation_Data();
void LoadPayment_Car_Data();
void LoadPayment_DwellingHouse_Data();
void LoadPayment_Donation_Data();

}  // namespace qianfan
