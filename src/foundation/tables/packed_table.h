#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/singleton.h"
#include "foundation/tables/game_data_table_parser.h"

namespace qianfan {

// A table that is read from a packed file. Derive from AbstractConfig<T> or AbstractDic<T>.
class PackedTable {
 public:
  using Dictionary = std::map<std::string, std::string, std::less<>>;

  virtual ~PackedTable() = default;

 protected:
  // With its extension.
  virtual std::string FileName() const = 0;
  // Called for each data row.
  virtual void MakeDic(const GameDataTableParser& parse) = 0;

  // The row's "keyName"; nothing for a row without one and for a comment.
  static std::optional<std::string> KeyName(const GameDataTableParser& parse);
  // A key that is already there fails the load.
  static void AddUnique(Dictionary& dictionary, const std::string& key, std::string value);

  // A table that fails to load is not kept, so the next use tries again.
  template <class T>
  static T& LoadOnce(const char* folder) {
    if (T* loaded = Singletons::Find<T>()) return *loaded;
    auto table = std::make_unique<T>();
    static_cast<PackedTable&>(*table).Load(folder);
    return Singletons::instance->Keep(std::move(table));
  }

 private:
  void Load(const std::string& folder);
};

// For both, `Instance` throws std::runtime_error, naming the file, when that is missing or damaged.
template <class T>
class AbstractConfig : public PackedTable {
 public:
  static T& Instance() { return LoadOnce<T>("AutoConfig/"); }
};

template <class T>
class AbstractDic : public PackedTable {
 public:
  static T& Instance() { return LoadOnce<T>("AutoLanguage/"); }
};

}  // namespace qianfan
