#pragma once

namespace qianfan {

void LoadCharacter_Data();
void LoadGrowUp_Data();
void LoadDomesticUniversity_Data();
void LoadForeignUniversity_Data();
void LoadJob_Data();
// The states of a child's company.
void LoadStartBusiness_Data();
void LoadCompanyName_Data();
void LoadSchool_Data();
void LoadChildName_Data();

}  // namespace qianfan
