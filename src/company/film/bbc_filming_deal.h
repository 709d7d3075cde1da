#pragma once

#include <string>

#include "company/business.h"
#include "core/hints/popup.h"
#include "engine/base/numbers.h"

namespace qianfan {

class BBC_FilmDirector;
class BBC_FilmingOperating;

enum class ActorOperating { Random, Create };

// The film business's one popup: it asks a question, or for the size of a new film's investment.
class BBC_FilmingDeal : public Popup {
 public:
  explicit BBC_FilmingDeal(Node* parent);

  // Closing it instead of paying removes the film.
  void InitInvest(BBC_FilmingOperating& operating);
  // Each asks its question, and runs `onOk` after it has closed.
  void Init(DealType type, const ui::Action& onOk);
  void Init(ActorOperating type, Money price, ui::Action onOk);
  void Init(const BBC_FilmDirector& director, ui::Action onOk);

  void OnClickClose() override;

  // Whether the draw of an actor asks first.
  void ChangeNeedTip(bool dontAsk);
  bool GetIfNeedTip() const { return ifNeedTip; }
  void ResetToggle() { ChangeNeedTip(false); }

 private:
  void Ask(std::string text, ui::Action onOk);
  void UpdateInvestNum();
  void Invest();

  BBC_FilmingOperating* nowoperating = nullptr;  // while its investment is being chosen
  bool ifNeedTip = true;

  ui::Text HintText{this, "HintText"};
  ui::Toggle needTipSwitch{this, "needTipSwitch", [this](bool on) { ChangeNeedTip(on); }};
  ui::Button OkButton{this, "OkButton"};
  Node invest{this, "invest"};
  ui::Text tx_invest{&invest, "tx_invest"};
  ui::Slider InVestSlider{&invest, "InVestSlider", [this] { UpdateInvestNum(); }};
  ui::Button InvestBtn{&invest, "InvestBtn", [this] { Invest(); }};
};

}  // namespace qianfan
