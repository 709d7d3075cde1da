/*
 * Packs JSON texts into frames and cuts them out of a byte stream again. `FrameReader` keeps an
 * unfinished tail between reads.
 */
#include "engine/net/frames.h"

namespace qianfan {
namespace {

constexpr std::size_t kLengthBytes = 4;
constexpr char kFrameType = 2;

}  // namespace

std::string GetDataPackage(std::string_view json) {
  const std::size_t length = kFrameHeaderSize + json.size();
  std::string frame;
  // The length counts the header: 10 bytes of text give 15, sent as 0F 00 00 00.
  for (std::size_t i = 0; i < kLengthBytes; ++i) frame += static_cast<char>(length >> (8 * i));
  return frame.append(1, kFrameType).append(json);
}

std::string GetJsonFromByte(std::string_view totalByte) {
  return std::string(totalByte.substr(kFrameHeaderSize, bytesToInt(totalByte, 0) - kFrameHeaderSize));
}

std::int32_t bytesToInt(std::string_view src, std::size_t offset) {
  std::uint32_t value = 0;
  // The unsigned cast keeps bytes above 7F from spreading their sign.
  for (std::size_t i = kLengthBytes; i-- > 0;) value = value << 8 | static_cast<unsigned char>(src[offset + i]);
  return static_cast<std::int32_t>(value);
}

bool FrameReader::Read(std::string_view bytes, std::vector<std::string>& texts) {
  pending_ += bytes;
  while (pending_.size() >= kLengthBytes) {
    const std::int32_t length = bytesToInt(pending_, 0);
    // Checked before waiting for the rest; it also stops negative lengths and any below 5, which
    // would wrap the subtraction in `GetJsonFromByte`.
    if (length < kFrameHeaderSize || length > kLongestFrame) return false;
    if (std::ssize(pending_) < length) break;
    texts.push_back(GetJsonFromByte(pending_));
    pending_.erase(0, length);
  }
  return true;
}

}  // namespace qianfan
