#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content_compiler/diagnostics.h"

namespace opencc {
class SimpleConverter;
}

namespace qianfan::content {

// Simplified to Traditional script: OpenCC's Taiwan standard with Taiwanese phrases (文件 is 檔案), overruled by our
// list of exceptions, and with quotations in corner brackets.
class Traditional {
 public:
  Traditional(const std::filesystem::path& exceptions_file, Diagnostics& diagnostics);
  ~Traditional();

  std::string Convert(std::string_view cell) const;

  // The same, character by character, with no phrases: how code that knows both scripts spells a word.
  std::string ConvertCharacters(std::string_view cell) const;

 private:
  using Exceptions = std::map<std::string, std::string, std::less<>>;

  std::string ConvertWith(const opencc::SimpleConverter& converter, std::string_view cell) const;

  std::unique_ptr<opencc::SimpleConverter> phrases_;
  std::unique_ptr<opencc::SimpleConverter> characters_;
  Exceptions whole_cells_;
  Exceptions words_;
};

}  // namespace qianfan::content
