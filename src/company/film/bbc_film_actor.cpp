/*
 * Runs a role in a film: the player opens it after a question and then draws an actor for it.
 */
#include "company/film/bbc_film_actor.h"

#include "company/film/bbc_filming_operating.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"

namespace qianfan {

BBC_FilmActor::BBC_FilmActor(Node* parent, BBC_FilmingOperating& panel, CrewPool& pool)
    : BBC_Filmer(parent, "BBC_FilmActor", FilmerType::Actor, panel, pool) {
  tx_Name.Hide();
}

void BBC_FilmActor::CreateNewActor() {
  state = ActorState::Open;
  tx_Name.Show();
  randomActorNameBtn.Show();
  AddActorNameBtn.Hide();
  // A role joins actorDic only on being opened, so the list holds no unopened ones.
  operating.actorDic.push_back(this);
}

void BBC_FilmActor::Lock() {
  AddActorNameBtn.Hide();
  randomActorNameBtn.Hide();
  SetActive(state == ActorState::Open);
}

void BBC_FilmActor::OnClickCreate() {
  // Opening costs 0, yet it is refused to a player in debt; a balance of exactly zero is enough.
  if (ThePlayer().money < 0) return operating.tipObj.Refuse(TipType::NotEnoughMoneyToCreate);
  operating.dealObj.Init(ActorOperating::Create, 0, Click([this] { CreateNewActor(); }));
  Sound().PlayOnClickButtonSound();
}

void BBC_FilmActor::OnClickRandom() {
  // The cash is checked before the question, so nobody is asked to confirm a draw that they cannot
  // pay for.
  if (!CanPayDraw()) return operating.tipObj.Refuse(TipType::NotEnoughMoneyToRandomActor);
  if (!operating.dealObj.GetIfNeedTip()) {
    Draw(RollLuck(0));
    return;
  }
  // The luck is fixed as the question is asked.
  operating.dealObj.Init(ActorOperating::Random, CalcRandomCost(), [this, luck = RollLuck(1)] { Draw(luck); });
  Sound().PlayOnClickButtonSound();
}

}  // namespace qianfan
