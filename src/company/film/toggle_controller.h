#pragma once

#include "company/film/bbc_filming_tip.h"
#include "company/film/film_heat_data.h"

namespace qianfan {

class ToggleController;

// One genre that can be switched on.
class ToggleBase : public ui::Toggle {
 public:
  ToggleBase(Node* parent, ToggleController& toggleController, FilmingType type);

  const FilmingType genre;
  ui::Text tx_rank{this, "tx_rank"};

 private:
  ui::Image icon{this, "icon"};
  ui::Text tx_type{this, "tx_type"};
};

// The genre panel. Its choice is that of the film in the making.
class ToggleController : public Dialog {
 public:
  static constexpr std::size_t kMostGenres = 3;

  ToggleController(Node* parent, BBC_FilmingTip& tip);

  // For a new film: nothing is chosen.
  void Init();
  void Open(const FilmHeatData& heat, ui::Action onClosed);

  void AddSelectDic(ToggleBase& toggle);
  void RemoveSelectDic(const ToggleBase& toggle);
  // In the order of choice.
  const Genres& GetSelectType() const { return m_SelectedTogglesDic; }

 private:
  BBC_FilmingTip& m_FilmingTip;
  Genres m_SelectedTogglesDic;

  ui::List<ToggleBase> m_AllTogglesDic{this, "m_AllTogglesDic"};
  ui::Button Ok_Btn{this, "Ok_Btn"};
};

}  // namespace qianfan
