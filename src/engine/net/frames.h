#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A frame of the game server's protocol: its whole length as four little-endian bytes, a type byte, and JSON text.
namespace qianfan {

inline constexpr int kFrameHeaderSize = 5;
inline constexpr int kLongestFrame = 30'720;

std::string GetDataPackage(std::string_view json);
// Of one whole frame.
std::string GetJsonFromByte(std::string_view totalByte);
std::int32_t bytesToInt(std::string_view src, std::size_t offset);

// Puts frames together again, however the reads cut them.
class FrameReader {
 public:
  // Adds the text of each frame that `bytes` completes. False once a length is impossible: nothing after it can be
  // framed.
  bool Read(std::string_view bytes, std::vector<std::string>& texts);

 private:
  std::string pending_;
};

}  // namespace qianfan
