#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace qianfan {

// The last row whose threshold `value` reaches, or null. Rows before `firstRow` are never examined.
template <class Row, class Value, class Threshold = std::identity>
const Row* LastReached(const std::vector<Row>& rows, Value value, Threshold threshold = {}, std::size_t firstRow = 0) {
  for (std::size_t i = rows.size(); i > firstRow; --i) {
    if (std::invoke(threshold, rows[i - 1]) <= value) return &rows[i - 1];
  }
  return nullptr;
}

}  // namespace qianfan
