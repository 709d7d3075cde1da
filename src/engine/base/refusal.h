#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qianfan {

// A reason for the game not to start. `what()` is the line for standard error and the log; the window tells the
// player the same in Chinese, from the reason and its details.
class Refusal : public std::runtime_error {
 public:
  enum class Reason {
    kSecondCopy,           // the data folder
    kNoDataFolder,         // the data folder
    kUnreadableSave,       // the save
    kNoContent,            // the content folder
    kBrokenInstall,        // nothing
    kUnreadableSettings,   // the settings file
    kSettingsMisspelt,     // the settings file, the line and the column, counted from 1
    kSettingsNotAnObject,  // the settings file
    kBadSetting,           // the settings file, the key
  };

  Refusal(Reason reason, std::vector<std::string> details, const std::string& line)
      : std::runtime_error(line), reason(reason), details(std::move(details)) {}

  Reason reason;
  std::vector<std::string> details;
};

}  // namespace qianfan
