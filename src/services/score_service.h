#pragma once

#include <filesystem>

namespace qianfan {

class GameServer;

// Keeps each player's best reported score of a season in `file`, and answers this season's and last season's list.
void ServeScores(GameServer& server, const std::filesystem::path& file, int season);

}  // namespace qianfan
