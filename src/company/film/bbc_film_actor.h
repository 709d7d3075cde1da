#pragma once

#include "company/film/bbc_filmer.h"

namespace qianfan {

enum class ActorState { Open, NotOpen };

// A role. Opening it is free; casting it is not.
class BBC_FilmActor : public BBC_Filmer {
 public:
  BBC_FilmActor(Node* parent, BBC_FilmingOperating& panel, CrewPool& pool);

  void CreateNewActor();
  // The film has started: nothing can be changed, and a role that was never opened goes.
  void Lock();

 private:
  void OnClickCreate();
  void OnClickRandom();

  ActorState state = ActorState::NotOpen;

  ui::Button AddActorNameBtn{this, "AddActorNameBtn", [this] { OnClickCreate(); }};
  ui::Button randomActorNameBtn{this, "randomActorNameBtn", [this] { OnClickRandom(); }, kHidden};
};

}  // namespace qianfan
