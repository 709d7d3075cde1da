#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "company/research/research_data.h"
#include "engine/scene/surface.h"
#include "online/server/net_manager.h"

namespace qianfan {

// A research screen's line to the game server. It asks, keeps the player waiting for at most a second, and drops a
// reply that comes later than that.
class ResearchLink : public Component, public IRecieveFromServer {
 public:
  enum class Query { kProgress, kResearch, kDonation };

  class Listener {
   public:
    virtual void OnProgress(const ProgressMsg& progress) = 0;
    // Once for each attempt that is answered in time, and for no other.
    virtual void OnResearched(int projectId, ResearchState state) = 0;
    virtual void OnDonation(const DonationData& /*donation*/) {}
    virtual void OnRefused() {}
    virtual void OnTimeout(Query query) = 0;

   protected:
    ~Listener() = default;
  };

  ResearchLink(Node* parent, Listener& listener) : Component(parent, "ResearchLink"), listener_(listener) {}
  ~ResearchLink() override { UnRegister(); }

  void Register();
  void UnRegister();

  void SendProgressMsg();
  // Without a name, the server credits the attempt to the player's id alone.
  void SendResearchMsg(int projectId, const std::optional<std::string>& name);
  void SendDonationMsg(int projectId);
  // Gives up every wait.
  void ResetData();

  void OnRecieve(const std::string& funcbody) override;

 private:
  struct Watcher {
    bool armed = false;
    bool timedOut = false;
    float waited = 0;
  };

  void OnFrame(float seconds) override;
  Watcher& WatcherOf(Query query) { return watchers_[static_cast<std::size_t>(query)]; }
  void Ask(Query query, std::string message, std::string body);
  // Ends the wait. Says whether the reply is still wanted.
  bool Accept(Query query);
  void ReceiveResearch(const ProgressMsg& project, ResearchState state);

  Listener& listener_;
  bool registered_ = false;
  std::array<Watcher, 3> watchers_;
  int attemptedProject_ = 0;

  Dialog loading_Obj{this, "ResearchWaitDialog"};
};

}  // namespace qianfan
