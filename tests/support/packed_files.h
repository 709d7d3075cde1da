/*
 * Builds packed tables in memory: Layout writes the counts and cells, and Pack masks and
 * compresses the result. A test can damage the bytes before or after Pack.
 */
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

// Writes packed tables, sound or damaged, for the reader's tests.
namespace qianfan::packed_files {

using Rows = std::vector<std::vector<std::string>>;

inline constexpr char kKey[] = "0123456789abcdefghijkl";

inline std::string LittleEndian(std::int64_t value, int width) {
  std::string bytes;
  // The lowest byte comes first, so 258 in two bytes is 2, 1.
  for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> 8 * i);
  return bytes;
}

// The counts and the cells, with two filler rows after the names.
inline std::string Layout(const std::vector<std::string>& names, Rows rows) {
  // The names go in last to end up on top. The row count includes all three extra rows.
  rows.insert(rows.begin(), 2, std::vector<std::string>(names.size(), "header"));
  rows.insert(rows.begin(), names);
  std::string bytes = LittleEndian(std::ssize(rows), 4) + LittleEndian(std::ssize(names), 4);
  for (const auto& row : rows) {
    for (const std::string& cell : row) bytes += LittleEndian(std::ssize(cell), 2) + cell;
  }
  return bytes;
}

inline std::string Pack(std::string bytes) {
  // Masked before compression, so a reader has to decompress first. The key repeats after its 22
  // characters, without the closing zero.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= kKey[i % 22];
  uLongf size = compressBound(bytes.size());
  std::string file(size, '\0');
  compress(reinterpret_cast<Bytef*>(file.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  file.resize(size);
  return file;
}

}  // namespace qianfan::packed_files
