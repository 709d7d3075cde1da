#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qianfan {

class GameServer;

// Runs the shared research projects and keeps their progress in `file`. There is one project for each of the prices,
// numbered from 1.
void ServeResearch(GameServer& server, const std::filesystem::path& file, const std::vector<std::string>& prices);

}  // namespace qianfan
