/*
 * Reads whole content files into memory, taking a replacement before the folder's own file, and
 * finds the share folder from the running program.
 */
#include "engine/host/content_files.h"

#include <fstream>

namespace qianfan {

std::optional<std::string> ContentFiles::Read(const std::string& name) const {
  if (const auto replaced = replaced_.find(name); replaced != replaced_.end()) return replaced->second;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(folder_ / name, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(folder_ / name, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::filesystem::path ShareFolder() {
  std::error_code ignored;
  // A program at /opt/game/bin/game gives /opt/game/share/qianfan.
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share" / "qianfan";
}

}  // namespace qianfan
