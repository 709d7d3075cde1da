#include "services/research_service.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/host/random.h"
#include "services/game_server.h"
#include "services/service_file.h"

namespace qianfan {
namespace {

constexpr int kSuccessPercent = 60;
constexpr float kProgressPerSuccess = 2.5f;
constexpr float kFullProgress = 100;
constexpr std::size_t kLongestBackerName = 16;

struct BackerRequest {
  std::string openid;
  std::string name;
  int projectId = 0;
  JSON_FIELDS(openid, name, projectId)
};

struct Backer {
  std::string openid;
  std::string name;
  Money money = 0;
  JSON_FIELDS(openid, name, money)
};

// A project as the clients see it. It is also the reply to an attempt.
struct ProjectStatus {
  std::string err = "ok";
  std::string type = "research";
  int projectId = 0;
  int state = 0;  // of the attempt: 1 it succeeded, -1 it failed, 0 the project was complete before it
  float progress = 0;
  std::string researcherName;
  int researchCount = 0;
  Money totalMoney = 0;
  std::int64_t researchData = 0;
  JSON_FIELDS(err, type, projectId, state, progress, researcherName, researchCount, totalMoney, researchData)
};

struct Project {
  ProjectStatus status;
  int attempts = 0;
  std::vector<Backer> backers;
  JSON_FIELDS(status, attempts, backers)
};

struct ProgressReply {
  std::string err = "ok";
  std::string type = "selectProgress";
  std::vector<ProjectStatus> projectList;
  JSON_FIELDS(err, type, projectList)
};

struct DonationReply {
  std::string err = "ok";
  std::string type = "donation";
  std::string name;
  Money money = 0;
  JSON_FIELDS(err, type, name, money)
};

Backer& BackerOf(Project& project, const BackerRequest& request) {
  const auto known = std::ranges::find(project.backers, request.openid, &Backer::openid);
  Backer& backer = known != project.backers.end() ? *known : project.backers.emplace_back(Backer{request.openid});
  if (!request.name.empty()) backer.name = FirstCharacters(request.name, kLongestBackerName);
  return backer;
}

// The same attempt always ends the same way, so that a run can be replayed.
bool NextAttemptSucceeds(Project& project) {
  const auto seed = static_cast<std::uint64_t>(project.status.projectId) << 32 | ++project.attempts;
  return SeededRandom(seed).Int(0, 100) < kSuccessPercent;
}

class Laboratory {
 public:
  Laboratory(const std::filesystem::path& file, const std::vector<std::string>& prices)
      : file_(file), projects_(FromJson<std::vector<Project>>(file_.Read()).value_or(std::vector<Project>{})) {
    projects_.resize(prices.size());
    for (std::size_t i = 0; i < prices.size(); ++i) {
      projects_[i].status.projectId = static_cast<int>(i) + 1;
      prices_.push_back(ParseCount(prices[i]));
    }
  }

  std::string Progress(const std::string& /*body*/) {
    ProgressReply reply;
    for (const Project& project : projects_) reply.projectList.push_back(project.status);
    return ToJson(reply);
  }

  std::string Research(const std::string& body) {
    const std::optional<BackerRequest> request = Read(body);
    if (!request) return ToJson(ProjectStatus{.err = "bad request"});
    Project& project = projects_[request->projectId - 1];
    const int state = project.status.progress < kFullProgress ? Attempt(project, *request) : 0;
    ProjectStatus reply = project.status;
    reply.state = state;
    return ToJson(reply);
  }

  std::string Donation(const std::string& body) {
    const std::optional<BackerRequest> request = Read(body);
    if (!request) return ToJson(DonationReply{.err = "bad request"});
    const std::vector<Backer>& backers = projects_[request->projectId - 1].backers;
    if (backers.empty()) return ToJson(DonationReply{});
    const Backer& most = *std::ranges::max_element(backers, {}, &Backer::money);
    return ToJson(DonationReply{.name = most.name, .money = most.money});
  }

 private:
  std::optional<BackerRequest> Read(const std::string& body) const {
    std::optional<BackerRequest> request = FromJson<BackerRequest>(body);
    const bool sound =
        request && !request->openid.empty() && request->projectId >= 1 && request->projectId <= std::ssize(projects_);
    return sound ? request : std::nullopt;
  }

  int Attempt(Project& project, const BackerRequest& request) {
    ProjectStatus& status = project.status;
    const Money price = prices_[request.projectId - 1];
    Backer& backer = BackerOf(project, request);
    backer.money = SatAdd(backer.money, price);
    status.totalMoney = SatAdd(status.totalMoney, price);
    status.researchCount = static_cast<int>(project.backers.size());

    const bool succeeded = NextAttemptSucceeds(project);
    if (succeeded) status.progress = std::min(status.progress + kProgressPerSuccess, kFullProgress);
    if (status.progress >= kFullProgress) {
      status.researcherName = backer.name;
      status.researchData = std::time(nullptr);
    }
    file_.Write(ToJson(projects_));
    return succeeded ? 1 : -1;
  }

  ServiceFile file_;
  std::vector<Project> projects_;
  std::vector<Money> prices_;
};

}  // namespace

void ServeResearch(GameServer& server, const std::filesystem::path& file, const std::vector<std::string>& prices) {
  const auto laboratory = std::make_shared<Laboratory>(file, prices);
  const auto serve = [&](const std::string& name, std::string (Laboratory::*answer)(const std::string&)) {
    server.On(name, [=](const std::string& body) {
      return ServerMessage{"project_rsp", ((*laboratory).*answer)(body)};
    });
  };
  serve("get_current_progress", &Laboratory::Progress);
  serve("research_project", &Laboratory::Research);
  serve("research_project_donation", &Laboratory::Donation);
}

}  // namespace qianfan
