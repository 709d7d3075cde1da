#pragma once

namespace qianfan {

// Makes one partner of the right kind for each row, and fills the lottery's pools.
void LoadAppointment_Person_Data();

}  // namespace qianfan
