/*
 * Inflates a zlib stream held in memory through a small fixed buffer, appending each chunk to the
 * result until the stream ends, fails or outgrows a limit.
 */
#include "foundation/tables/zlib_helper.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>

namespace qianfan {

std::optional<std::string> ZlibHelper::DeCompressBytes(std::string_view compressedBytes) {
  // Far beyond any table, and keeps a file that inflates without end from taking all memory.
  constexpr std::size_t kMaxInflated = 64 << 20;

  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<const Bytef*>(compressedBytes.data());
  stream.avail_in = static_cast<uInt>(compressedBytes.size());

  std::string inflated;
  std::array<char, 2000> chunk;
  int status = Z_OK;
  while (status == Z_OK && inflated.size() <= kMaxInflated) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = inflate(&stream, Z_NO_FLUSH);
    inflated.append(chunk.data(), chunk.size() - stream.avail_out);
  }
  inflateEnd(&stream);
  // Truncated input makes `inflate` report Z_BUF_ERROR once it can get no further, and passing the
  // limit leaves Z_OK; both are refused here along with damaged data.
  if (status != Z_STREAM_END) return std::nullopt;
  return inflated;
}

}  // namespace qianfan
