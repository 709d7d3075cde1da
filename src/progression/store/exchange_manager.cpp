/*
 * Redeems gift codes for science points, once per code and profile. The codes come from the host's
 * settings on first activation; keyExchange looks up the typed text, and doExchange marks the code
 * as used, adds the points and saves. The marks are kept in the profile by code name.
 */
#include "progression/store/exchange_manager.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "progression/talents/science_tree_controller.h"

namespace qianfan {
namespace {

// "code|points|what to say the second time", of which only the code is needed.
ExchangeKeyData ParseGiftCode(std::string_view setting) {
  const std::vector<std::string_view> fields = Split(setting, "|");
  // "abc|50" gives 50 points and the usual message; a second field that is not a number keeps the
  // default reward.
  ExchangeKeyData key{.key_id = std::string(fields.front()), .fail_tip = Tr("tx_ui_giftRedeemed")};
  if (fields.size() > 1) key.reward = ParseInt(fields[1]).value_or(key.reward);
  if (fields.size() > 2) key.fail_tip = fields[2];
  return key;
}

}  // namespace

void ExchangeManager::OnActivate() {
  if (key_list.empty()) {
    for (const std::string& setting : TheHost().settings.List("giftCodes")) key_list.push_back(ParseGiftCode(setting));
  }
  txAboutHit.SetText(strAbout.empty() ? Tr("tx_ui_aboutGame") : strAbout);
  key_InputField.SetPlaceholder(Tr("tx_ui_giftPrompt"));
}

void ExchangeManager::CloseEvent() {
  key_InputField.SetText("");
  Popup::OnClickClose();
}

void ExchangeManager::keyExchange() {
  if (key_InputField.text().empty()) return objOutsideHit.ShowText(Tr("tx_ui_giftPrompt"));
  // The match is exact, including case and spaces.
  const auto key = std::ranges::find(key_list, key_InputField.text(), &ExchangeKeyData::key_id);
  if (key == key_list.end()) return objOutsideHit.ShowText(Tr("tx_ui_giftInvalid"));
  doExchange(*key);
}

void ExchangeManager::doExchange(const ExchangeKeyData& t_ExchangeKeyData) {
  std::vector<GiftState>& gifts = Profile().m_GiftStateList.giftList;
  auto gift = std::ranges::find(gifts, t_ExchangeKeyData.key_id, &GiftState::giftName);
  // The address comparison below needs t_ExchangeKeyData to be the element of key_list itself, not
  // a copy.
  if (gift == gifts.end()) {
    // The first code is older than the list, and had a mark of its own.
    const bool redeemedBefore = &t_ExchangeKeyData == &key_list.front() && Profile().tag_hasExchangePoint;
    // Inserting may move the elements, so the iterator is taken from the result.
    gift = gifts.insert(gifts.end(), {t_ExchangeKeyData.key_id, redeemedBefore});
  }
  if (gift->state) return objOutsideHit.ShowText(t_ExchangeKeyData.fail_tip);
  // The mark and the points go into the same save, so neither is stored without the other.
  gift->state = true;
  Profile().sciencePoint += t_ExchangeKeyData.reward;
  SaveProfile();
  ScienceTreeController::ShowSciencePoint();
  objScienceHit.ShowText(Tr("tx_ui_giftGranted", t_ExchangeKeyData.reward));
}

}  // namespace qianfan
