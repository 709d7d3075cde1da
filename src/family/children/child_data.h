#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/base/numbers.h"

// The rows of the children's tables.
namespace qianfan {

// A child's six properties.
enum class CharactorSort { None, Investigative, Artistic, Social, Enterprising, Conventional, Realistic };
enum class CompanyState { None, Up, Tie, Down, Break };

inline constexpr std::size_t kPropertyCount = 6;
// One value for each property, in the order of CharactorSort.
template <class T>
using PerProperty = std::array<T, kPropertyCount>;

// What a year in some stage of life adds to the properties.
struct ChildPropertyData {
  void AddAnotherData(const ChildPropertyData& other) {
    for (std::size_t i = 0; i < kPropertyCount; ++i) increments[i] += other.increments[i];
  }

  int ID = 0;
  std::string name;
  PerProperty<int> increments{};
  // The range of further points, which fall on the properties at random.
  int min = 0;
  int max = 0;
};

struct GrowUpData : ChildPropertyData {
  Money cost = 0;  // a year
};

struct SchoolData : ChildPropertyData {
  int entranceGrade = 0;
};

struct JobData : ChildPropertyData {
  int jobID = 0;
  CharactorSort charactorSort = CharactorSort::None;
  Money earning = 0;
  Money formerEarning = 0;  // the last salary, which all children in this job share
  float levelValue = 0;
};

struct CompanyStateData : ChildPropertyData {
  CompanyState companyState = CompanyState::None;
};

struct CompanyNameData {
  CharactorSort charactorSort = CharactorSort::None;
  std::string name;
};

// How a trait bends the yearly increment of one property.
struct GrowthRule {
  float Apply(float increment) const {
    if (cal_symbol == '#') return increment + cg;
    if (cal_symbol == '-') return increment - cg;
    return cal_symbol == '/' ? increment / cg : increment * cg;
  }

  char cal_symbol = '*';
  float cg = 1;
};

// An inborn trait. Each child holds its own copies.
struct CharacterData {
  int ID = 0;
  int itemID = 0;  // by which partners list it
  std::string name;
  PerProperty<float> init{};  // added once, when it first takes effect
  PerProperty<GrowthRule> growth;
  bool tag_enable = false;
  bool tag_addDefault = false;
};

}  // namespace qianfan
