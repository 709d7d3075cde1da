#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace qianfan {

// What the game needs of the system's share sheet.
class SharePlugin {
 public:
  // Gets the name of the platform that the player chose.
  using Reply = std::function<void(const std::string& platform)>;

  virtual ~SharePlugin() = default;

  // The replies are optional: not every system tells how a share ended.
  virtual void ShareFile(const std::filesystem::path& file, Reply onSuccess, Reply onCancel) = 0;
};

}  // namespace qianfan
