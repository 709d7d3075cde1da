#include "services/score_service.h"

#include <algorithm>
#include <memory>

#include "engine/base/text.h"
#include "services/game_server.h"
#include "services/service_file.h"

namespace qianfan {
namespace {

// With these two limits a list fits one frame, whatever its names hold.
constexpr std::size_t kMostListedScores = 100;
constexpr std::size_t kLongestListedText = 16;

struct Score {
  std::string openid;
  std::string name;
  int age = 0;
  std::int64_t money = 0;
  std::string province;
  int season = 0;
  JSON_FIELDS(openid, name, age, money, province, season)
};

struct ListedScore {
  int No = 0;
  std::string province;
  std::int64_t money = 0;
  int age = 0;
  std::string name;
  JSON_FIELDS(No, province, money, age, name)
};

struct ScoreList {
  std::string err = "ok";
  int userNo = -1;
  std::vector<ListedScore> ranklist;
  JSON_FIELDS(err, userNo, ranklist)
};

class ScoreBoard {
 public:
  explicit ScoreBoard(const std::filesystem::path& file)
      : file_(file), scores_(FromJson<std::vector<Score>>(file_.Read()).value_or(std::vector<Score>{})) {}

  void Report(const std::string& body, int season) {
    std::optional<Score> score = FromJson<Score>(body);
    if (!score || score->openid.empty()) return;
    score->season = season;
    for (std::string* text : {&score->name, &score->province}) *text = FirstCharacters(*text, kLongestListedText);
    const auto former = std::ranges::find_if(
        scores_, [&](const Score& other) { return other.openid == score->openid && other.season == season; });
    if (former != scores_.end()) {
      if (former->money >= score->money) return;
      scores_.erase(former);
    }
    scores_.insert(std::ranges::upper_bound(scores_, score->money, std::greater{}, &Score::money), *score);
    file_.Write(ToJson(scores_));
  }

  ScoreList List(const std::string& body, int season) const {
    const std::string asker = FromJson<Score>(body).value_or(Score{}).openid;
    ScoreList list;
    for (const Score& score : scores_) {
      if (score.season != season || list.ranklist.size() == kMostListedScores) continue;
      const int place = static_cast<int>(list.ranklist.size()) + 1;
      if (score.openid == asker) list.userNo = place;
      list.ranklist.push_back({place, score.province, score.money, score.age, score.name});
    }
    return list;
  }

 private:
  ServiceFile file_;
  std::vector<Score> scores_;  // the richest first
};

}  // namespace

void ServeScores(GameServer& server, const std::filesystem::path& file, int season) {
  const auto board = std::make_shared<ScoreBoard>(file);
  server.On("report_user_data_qualifying_plat", [board, season](const std::string& body) {
    board->Report(body, season);
    return std::nullopt;
  });
  const auto serveList = [&](const std::string& name, int listedSeason) {
    server.On(name, [=](const std::string& body) {
      return ServerMessage{name + "_rsp", ToJson(board->List(body, listedSeason))};
    });
  };
  serveList("get_user_ranklist", season);
  serveList("get_user_ranklist_last", season - 1);
}

}  // namespace qianfan
