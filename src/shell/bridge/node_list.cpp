/*
 * Turns the current rows into the wanted ones by single removals, moves and inserts, so that views
 * keep the delegates of rows that stay. The wanted rows must not repeat a ref.
 */
#include "shell/bridge/node_list.h"

#include <algorithm>

#include "shell/bridge/node_ref.h"

namespace qianfan {

void NodeList::Assign(const Rows& rows) {
  const int before = rowCount();
  for (int i = before - 1; i >= 0; --i) {
    if (std::ranges::find(rows, rows_[i]) != rows.end()) continue;
    beginRemoveRows({}, i, i);
    rows_.erase(rows_.begin() + i);
    endRemoveRows();
  }
  // Rows before `i` already match, so a move goes towards the front. From A B C to C A D: B is
  // removed, C moves to 0, D is inserted at 2.
  for (int i = 0; i < std::ssize(rows); ++i) {
    if (i < rowCount() && rows_[i] == rows[i]) continue;
    if (const auto moved = std::ranges::find(rows_, rows[i]); moved != rows_.end()) {
      const auto from = static_cast<int>(moved - rows_.begin());
      beginMoveRows({}, from, from, {}, i);
      std::rotate(rows_.begin() + i, moved, moved + 1);
      endMoveRows();
      continue;
    }
    beginInsertRows({}, i, i);
    rows_.insert(rows_.begin() + i, rows[i]);
    endInsertRows();
  }
  if (rowCount() != before) Q_EMIT countChanged();
}

QVariant NodeList::data(const QModelIndex& index, int /*role*/) const {
  return QVariant::fromValue(rows_.at(index.row()).get());
}

}  // namespace qianfan
