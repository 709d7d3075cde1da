#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/text.h"
#include "support/game_test.h"

namespace qianfan {

inline std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

class PlatformTest : public GameTest {
 protected:
  // The lines of the analytics file for that event, from the event's name on.
  Lines Tracked(const std::string& event) const {
    const std::string file = ReadWholeFile(dataFolder / "analytics.jsonl");
    Lines found;
    for (const std::string_view line : Split(file, "\n")) {
      const std::size_t at = line.find(R"("event":")" + event + '"');
      if (at != std::string_view::npos) found.emplace_back(line.substr(at));
    }
    return found;
  }
};

}  // namespace qianfan
