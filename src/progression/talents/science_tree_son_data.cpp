/*
 * Holds a talent's behaviour: reading its value at a level, putting that value into its
 * explanation, and passing calls down its chain. The chain calls start at the leaf they are given
 * and follow nextLeaf, so links, buttons and effects must be set beforehand.
 */
#include "progression/talents/science_tree_son_data.h"

#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "progression/talents/science_leaf_button.h"
#include "progression/talents/science_tree_special_event.h"

namespace qianfan {
namespace {

constexpr std::string_view kValueMark = "？";

}  // namespace

ScienceTreeSonData::Value ScienceTreeSonData::ValueAt(int level) const {
  // Level 3 reads entry 2. Level 0 gives the variant's first type, an integer 0, and a level
  // beyond the table throws.
  return level > 0 ? listLevelProperty.at(level - 1) : Value{};
}

std::int64_t ScienceTreeSonData::WholeValue() const {
  const Value value = ValueAt(curLevel);
  const auto* whole = std::get_if<std::int64_t>(&value);
  return whole ? *whole : RoundToLong(std::get<double>(value));
}

double ScienceTreeSonData::RealValue() const {
  return std::visit([](auto value) { return static_cast<double>(value); }, ValueAt(curLevel));
}

std::string ScienceTreeSonData::ValueText(int level) const {
  return std::visit([](auto value) { return ToText(value); }, ValueAt(level));
}

std::string ScienceTreeSonData::ExplanationWithoutValue() const {
  // With no mark in the text, find returns npos and the whole explanation is kept.
  return explanation.substr(0, explanation.find(kValueMark));
}

std::string ScienceTreeSonData::ExplanationWith(const std::string& value) const {
  return ReplaceAll(explanation, kValueMark, value);
}

void ScienceTreeSonData::UpdateIcon() const {
  objLeaf->Draw(*this);
  if (nextLeaf) nextLeaf->UpdateIcon();
}

void ScienceTreeSonData::SetSpecialEvent() {
  ScienceTreeSpecialEvent::GetSpecialEvent(*this);
  if (nextLeaf) nextLeaf->SetSpecialEvent();
}

void ScienceTreeSonData::ActSpecialEvent() const {
  // Throws if SetSpecialEvent has not bound this leaf yet.
  delSpecialEvent(*this);
  if (nextLeaf) nextLeaf->ActSpecialEvent();
}

}  // namespace qianfan
