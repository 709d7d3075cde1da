#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qianfan {

// Little-endian reads from a buffer that it does not own. Reading past the end throws std::runtime_error.
class Game_MemoryStream {
 public:
  explicit Game_MemoryStream(std::string_view buffer) : rest_(buffer) {}

  std::int32_t ReadInt() { return static_cast<std::int32_t>(ReadUnsigned(4)); }
  std::uint16_t ReadUShort() { return static_cast<std::uint16_t>(ReadUnsigned(2)); }
  // A 16-bit length and that many bytes.
  std::string ReadUTF8String() { return std::string(Take(ReadUShort())); }

  std::size_t remaining() const { return rest_.size(); }

 private:
  std::string_view Take(std::size_t count);
  std::uint32_t ReadUnsigned(std::size_t width);

  std::string_view rest_;
};

}  // namespace qianfan
