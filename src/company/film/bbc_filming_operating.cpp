/*
 * Gathers what a film needs and hands it over when shooting starts. Init opens the page with the
 * lowest investment and puts the investment popup over it. The player then picks genres, a name, a
 * director and actors, in whatever order they like. The start button checks all of it, asks for a
 * confirmation, and ConfirmFilming locks the controls and passes the plan to the film. The draws
 * mark people as used in this page's own pools, so they leave other films' pools alone.
 */
#include "company/film/bbc_filming_operating.h"

#include "company/film/bbc_filming_controller.h"
#include "company/film/film_texts.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

// The pools are declared before the director in the class, so they are already filled when the
// director takes a reference to one.
BBC_FilmingOperating::BBC_FilmingOperating(BBC_Filming* film, BBC_FilmingController& controller)
    : Page(film, "FilmScreen"),
      tipObj(controller.m_FilmingTip),
      dealObj(controller.m_FilmingDeal),
      filming(*film),
      filmingController(controller),
      tempAllDirectorDataBase(Registry().filmTables->m_directorsData),
      tempAllActorDataBase(Registry().filmTables->m_actorsData),
      director(&preparation, *this, tempAllDirectorDataBase, controller.directorShow) {}

void BBC_FilmingOperating::Init() {
  filmingController.toggleController.Init();
  for (int role = 0; role < actorNum; ++role) Allactor.Add(*this, tempAllActorDataBase);
  Allactor[0].CreateNewActor();
  StartFilming.SetLabel(Tr("tx_ui_filmStart"));
  // Gives investData a valid level before the popup opens, as UpdateInvestNum compares against its
  // id.
  SetInvestment(kLowestInvestment);
  Show();
  dealObj.InitInvest(*this);
}

void BBC_FilmingOperating::SetInvestment(int id) {
  investData = InvestmentLevel(id);
  tx_InvestNum.SetText(FormatInvestNum(id));
}

void BBC_FilmingOperating::CancelInvest() { filming.DestroyFilming(); }

void BBC_FilmingOperating::ResetAll() {
  // Goes through the opened roles, not all four in Allactor.
  for (BBC_FilmActor* role : actorDic) role->reset();
  director.reset();
}

void BBC_FilmingOperating::TipNotEnoughMoney() {
  tipObj.Init(TipType::NotEnoughMoney);
  Sound().PlayOnClickButtonCloseSound();
}

void BBC_FilmingOperating::ShowCash() { txCash.SetText(N0(ThePlayer().money)); }

void BBC_FilmingOperating::OpenGenres() {
  filmingController.toggleController.Open(filmingController.heat(), [this] { UpDataSelectedTypeUI(); });
}

void BBC_FilmingOperating::UpDataSelectedTypeUI() {
  selectType.Clear();
  for (const FilmingType genre : filmingController.GetSelectFilmType()) selectType.Add(genre);
  addTypesOfBtnTip.SetActive(selectType.empty());
}

void BBC_FilmingOperating::RandomFilmNameBySelectedType() {
  const auto& titlesByGenre = Registry().filmTables->m_FilmTypeToName;
  std::vector<const BBC_FilmName::Titles*> lists;
  // Each chosen genre adds its whole list of titles, held by pointer to the shared tables.
  for (const FilmingType genre : filmingController.GetSelectFilmType()) {
    if (titlesByGenre.contains(genre)) lists.push_back(&titlesByGenre.at(genre));
  }
  // Also reached when genres are chosen but none of them has a list of titles.
  if (lists.empty()) return tipObj.Refuse(TipType::NotSelect);
  s_FilmName.RandomFilmName(lists);
}

std::vector<ActorData> BBC_FilmingOperating::GetUsedActorsData() const {
  std::vector<ActorData> actors;
  for (const BBC_FilmActor* role : actorDic) {
    if (role->GetData()) actors.push_back(*role->GetData());
  }
  return actors;
}

// Returns the first obstacle only, so the order of the checks decides which tip the player sees
// when several things are lacking.
std::optional<TipType> BBC_FilmingOperating::ObstacleToStart() const {
  if (s_FilmName.text().empty()) return TipType::EnterFilmName;
  if (filmingController.HasReleased(s_FilmName.text())) return TipType::SameFilmName;
  if (filmingController.GetSelectFilmType().empty()) return TipType::NotSelect;
  if (!director.GetData()) return TipType::NeedDirector;
  if (!ifHaveActor()) return TipType::NeedActor;
  // The investment and the draws are paid by now and starting costs nothing more, so an empty
  // purse is enough and only a debt refuses.
  if (ThePlayer().money < 0) return TipType::NotEnoughMoney;
  return std::nullopt;
}

void BBC_FilmingOperating::AddStartFilmingListener() {
  if (const std::optional<TipType> obstacle = ObstacleToStart()) return tipObj.Refuse(*obstacle);
  dealObj.Init(DealType::askconfirm, [this] { ConfirmFilming(); });
  Sound().PlayOnClickButtonSound();
}

// Reached only through the question that follows a passed ObstacleToStart. That check is why the
// director can be dereferenced here, and why the film has at least one genre and one actor.
void BBC_FilmingOperating::ConfirmFilming() {
  s_FilmName.SetInteractable(false);
  randomFilmNameBtn.Hide();
  director.randomDirectorBtn.SetInteractable(false);
  addTypesOfBtn.SetInteractable(false);
  // Locks the roles that were never opened as well, so that nobody can join during the shooting.
  for (BBC_FilmActor* role : Allactor) role->Lock();
  StartFilming.SetInteractable(false);
  filming.Start({.name = s_FilmName.text(),
                 .investment_Amount = investData.investNum,
                 .filmingTypesList = filmingController.GetSelectFilmType(),
                 .director = *director.GetData(),
                 .actorList = GetUsedActorsData()});
  Sound().PlayStartFilmingSound();
}

void BBC_FilmingOperating::UpdateFilmFinishUI(const FinishFilmingData& film) {
  // The level's id comes from investData, because Start was given only the amount.
  FinishFilmUI.UpdateFilmFinishUI(film, investData.id);
  preparation.Hide();
}

}  // namespace qianfan
