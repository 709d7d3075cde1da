/*
 * Sends three kinds of request to the game server and hands the answers to the listener. Ask arms
 * a Watcher for the request and shows the wait dialog; after that either OnFrame declares a
 * timeout or OnRecieve lets a reply through, and both work on the same Watcher. Replies arrive
 * only between Register and UnRegister. Research replies pass a stricter check than progress and
 * donations, which are also taken when nothing was asked.
 */
#include "company/research/research_link.h"

#include <utility>
#include <vector>

#include "core/registry/game_data_controller.h"
#include "engine/base/log.h"

namespace qianfan {
namespace {

constexpr char kProjectReply[] = "project_rsp";
constexpr float kReplyTimeLimit = 1;

struct ProjectRequest {
  std::string openid;
  int projectId = 0;
  JSON_FIELDS(openid, projectId)
};

struct NamedProjectRequest {
  std::string openid;
  std::string name;
  int projectId = 0;
  JSON_FIELDS(openid, name, projectId)
};

// One reply answers all three requests. By its type, its body is also a ProgressMsg or a DonationData.
struct ProjectReply {
  std::string err;
  std::string type;
  std::vector<ProgressMsg> projectList;
  ResearchState state = ResearchState::kAlreadyComplete;
  JSON_FIELDS(err, type, projectList, state)
};

// Both strings are taken by value, so they live on in the coroutine while it waits for the
// connection.
Task SendWhenConnected(std::string message, std::string body) {
  NetManager& net = *NetManager::instance;
  if (!net.isInit) co_await net.InitSocket();
  net.SocketSend(message, body);
}

}  // namespace

void ResearchLink::Register() {
  if (!std::exchange(registered_, true)) NetManager::instance->RegisterFromServer(*this, kProjectReply);
}

void ResearchLink::UnRegister() {
  if (std::exchange(registered_, false) && NetManager::instance) {
    NetManager::instance->UnRegisterFromServer(*this, kProjectReply);
  }
}

void ResearchLink::SendProgressMsg() { Ask(Query::kProgress, "get_current_progress", "{}"); }

void ResearchLink::SendResearchMsg(int projectId, const std::optional<std::string>& name) {
  const std::string openid = GameDataController::GetGuestId();
  // Without a fresh Watcher, the time waited for an earlier attempt would count against this one.
  WatcherOf(Query::kResearch) = {};
  attemptedProject_ = projectId;
  Ask(Query::kResearch, "research_project",
      name ? ToJson(NamedProjectRequest{openid, *name, projectId}) : ToJson(ProjectRequest{openid, projectId}));
}

void ResearchLink::SendDonationMsg(int projectId) {
  WatcherOf(Query::kDonation) = {};
  Ask(Query::kDonation, "research_project_donation",
      ToJson(ProjectRequest{GameDataController::GetGuestId(), projectId}));
}

void ResearchLink::Ask(Query query, std::string message, std::string body) {
  // The clock starts here and not when the message goes out, so the time taken to connect counts
  // towards the limit.
  WatcherOf(query).armed = true;
  loading_Obj.Show();
  StartTask(SendWhenConnected(std::move(message), std::move(body)));
}

void ResearchLink::ResetData() {
  watchers_ = {};
  loading_Obj.Hide();
}

void ResearchLink::OnFrame(float seconds) {
  for (const Query query : {Query::kProgress, Query::kResearch, Query::kDonation}) {
    Watcher& watcher = WatcherOf(query);
    if (!watcher.armed) continue;
    watcher.waited += seconds;
    if (watcher.waited < kReplyTimeLimit) continue;
    // The Watcher is settled before the listener is called, so a new request made from within
    // OnTimeout is not overwritten here.
    watcher.armed = false;
    watcher.timedOut = true;
    loading_Obj.Hide();
    listener_.OnTimeout(query);
  }
}

bool ResearchLink::Accept(Query query) {
  Watcher& watcher = WatcherOf(query);
  if (watcher.timedOut) return false;
  if (std::exchange(watcher.armed, false)) loading_Obj.Hide();
  return true;
}

void ResearchLink::OnRecieve(const std::string& funcbody) {
  // An unreadable body becomes a default reply, whose empty err sends it down the same path as a
  // refusal.
  const ProjectReply reply = FromJson<ProjectReply>(funcbody).value_or(ProjectReply{});
  if (reply.err != "ok") {
    LogWarning("Get EasterEgg Message Fail");
    loading_Obj.Hide();
    return listener_.OnRefused();
  }
  if (reply.type == "selectProgress" && Accept(Query::kProgress)) {
    for (const ProgressMsg& project : reply.projectList) listener_.OnProgress(project);
  } else if (reply.type == "research") {
    if (const auto project = FromJson<ProgressMsg>(funcbody)) ReceiveResearch(*project, reply.state);
  } else if (reply.type == "donation") {
    const auto donation = FromJson<DonationData>(funcbody);
    if (donation && Accept(Query::kDonation)) listener_.OnDonation(*donation);
  }
}

// Every screen hears every reply, and a server may repeat itself: only the awaited one may cost the player anything.
void ResearchLink::ReceiveResearch(const ProgressMsg& project, ResearchState state) {
  if (!WatcherOf(Query::kResearch).armed || project.projectId != attemptedProject_) return;
  // Ending the wait before the listener hears of it makes a repeated reply fail the check above.
  Accept(Query::kResearch);
  // A state outside the enum, such as 2, still reaches OnResearched, but the figures that came
  // with it are not passed on.
  const bool understood = state >= ResearchState::kFailed && state <= ResearchState::kSucceeded;
  if (understood) listener_.OnProgress(project);
  listener_.OnResearched(project.projectId, state);
}

}  // namespace qianfan
