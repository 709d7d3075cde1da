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

// Simplified to Traditional script: OpenCC's Taiwan standard, overruled by our list of exceptions.
class Traditional {
 public:
  Traditional(const std::filesystem::path& exceptions_file, Diagnostics& diagnostics);
  ~Traditional();

  std::string Convert(std::string_view cell) const;

 private:
  using Exceptions = std::map<std::string, std::string, std::less<>>;

  std::unique_ptr<opencc::SimpleConverter> converter_;
  Exceptions whole_cells_;
  Exceptions words_;
};

}  // namespace qianfan::content
