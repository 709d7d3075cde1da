/*
 * Reads by cutting bytes off the front of the view, so what is left is also the position.
 */
#include "foundation/tables/game_memory_stream.h"

#include <stdexcept>

namespace qianfan {

std::string_view Game_MemoryStream::Take(std::size_t count) {
  // Tested before the cut, so a failed read consumes nothing.
  if (count > rest_.size()) throw std::runtime_error("the data ends too early");
  const std::string_view taken = rest_.substr(0, count);
  rest_.remove_prefix(count);
  return taken;
}

std::uint32_t Game_MemoryStream::ReadUnsigned(std::size_t width) {
  const std::string_view bytes = Take(width);
  std::uint32_t value = 0;
  // Goes from the last byte to the first: the bytes 1, 2 give 2 * 256 + 1 = 513. The cast keeps
  // bytes from 128 up from turning negative.
  for (std::size_t i = width; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

}  // namespace qianfan
