/*
 * Reads a packed table row by row and hands each row to the derived class's `MakeDic`, which can
 * use the two static helpers to pick the row's key and store its value.
 */
#include "foundation/tables/packed_table.h"

#include <stdexcept>
#include <utility>

#include "engine/base/text.h"

namespace qianfan {

std::optional<std::string> PackedTable::KeyName(const GameDataTableParser& parse) {
  std::string key = parse.GetFieldValue("keyName").value_or("");
  if (key.empty() || Contains(key, "//")) return std::nullopt;
  return key;
}

void PackedTable::AddUnique(Dictionary& dictionary, const std::string& key, std::string value) {
  if (!dictionary.emplace(key, std::move(value)).second) throw std::runtime_error("duplicate key " + key);
}

void PackedTable::Load(const std::string& folder) {
  const std::string path = folder + FileName();
  try {
    for (GameDataTableParser parse(path); !parse.Eof(); parse.Next()) MakeDic(parse);
  } catch (const std::runtime_error& error) {
    // Adds the path, so that a "duplicate key" thrown out of `MakeDic` names its file. Exceptions
    // of unrelated types pass through unchanged.
    throw std::runtime_error(path + ": " + error.what());
  }
}

}  // namespace qianfan
