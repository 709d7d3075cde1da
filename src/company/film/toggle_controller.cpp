/*
 * Runs the panel on which a film's genres are chosen. Each toggle reports its switching to the
 * controller, which keeps the chosen genres in order and refuses more than kMostGenres. Init
 * prepares the toggles for a new film, and Open only refreshes their ranks, so a choice survives
 * closing and reopening.
 */
#include "company/film/toggle_controller.h"

#include <utility>

#include "engine/base/format.h"

namespace qianfan {

ToggleBase::ToggleBase(Node* parent, ToggleController& toggleController, FilmingType type)
    : Toggle(parent, "ToggleBase",
             [this, &toggleController](bool on) {
               on ? toggleController.AddSelectDic(*this) : toggleController.RemoveSelectDic(*this);
             }),
      genre(type) {
  icon.SetSprite(GenreIcon(genre));
  tx_type.SetText(FormatType(genre));
}

ToggleController::ToggleController(Node* parent, BBC_FilmingTip& tip)
    : Dialog(parent, "FilmGenreDialog"), m_FilmingTip(tip) {}

void ToggleController::Init() {
  m_SelectedTogglesDic.clear();
  m_AllTogglesDic.Clear();
  for (const FilmingType genre : AllGenres()) m_AllTogglesDic.Add(*this, genre);
}

void ToggleController::Open(const FilmHeatData& heat, ui::Action onClosed) {
  for (ToggleBase* toggle : m_AllTogglesDic) toggle->tx_rank.SetText(ToText(heat.RankOf(toggle->genre)));
  // onClosed runs while the panel is still open, and the choice can be read from GetSelectType by
  // then.
  Ok_Btn.SetAction([this, onClosed = std::move(onClosed)] {
    onClosed();
    Hide();
    Sound().PlayOnClickButtonCloseSound();
  });
  Show();
}

void ToggleController::AddSelectDic(ToggleBase& toggle) {
  // With three genres chosen, a fourth is switched off again and the player is told; the first
  // three stay.
  if (m_SelectedTogglesDic.size() >= kMostGenres) {
    toggle.SetSelected(false);
    return m_FilmingTip.Refuse(TipType::OnlyThree);
  }
  m_SelectedTogglesDic.push_back(toggle.genre);
  Sound().PlayOnClickButtonSound();
}

void ToggleController::RemoveSelectDic(const ToggleBase& toggle) {
  // Erasing a genre that is not in the list changes nothing, so a refused toggle may end up here
  // without harm to the choice.
  std::erase(m_SelectedTogglesDic, toggle.genre);
  Sound().PlayOnClickButtonCloseSound();
}

}  // namespace qianfan
