#include "services/service_file.h"

#include <fstream>

#include "engine/base/log.h"
#include "engine/host/content_files.h"

namespace qianfan {

std::string ServiceFile::Read() const { return ContentFiles(path_.parent_path()).Read(path_.filename()).value_or(""); }

void ServiceFile::Write(const std::string& text) const {
  std::error_code error;
  std::filesystem::create_directories(path_.parent_path(), error);
  const std::filesystem::path draft = path_.string() + ".new";
  std::ofstream file(draft, std::ios::binary);
  file << text;
  file.close();
  if (file) std::filesystem::rename(draft, path_, error);
  if (!file || error) LogWarning("cannot write " + path_.string());
}

}  // namespace qianfan
