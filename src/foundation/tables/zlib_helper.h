#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qianfan {

class ZlibHelper {
 public:
  // Inflates a whole zlib stream. A damaged or truncated one gives nothing.
  static std::optional<std::string> DeCompressBytes(std::string_view compressedBytes);
};

}  // namespace qianfan
