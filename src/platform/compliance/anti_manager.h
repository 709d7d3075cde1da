#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/record_json.h"
#include "foundation/singleton.h"
#include "platform/compliance/encryption.h"
#include "platform/compliance/net_work_http.h"

namespace qianfan::Tarn {

class AntiPanel;
class TarnManager;

// An identity on its way to the service: name and number under a one-time key, and that under the service's key.
struct AntiData {
  std::string idCardNo;
  std::string name;
  std::string encryptkey;
  std::string uid;
  JSON_FIELDS(idCardNo, name, encryptkey, uid)
};

// Checks the player's identity once, and at every start whether the player may play now. Neither the name, the number
// nor the one-time key is ever logged or stored, and so neither is any reply, which might repeat them.
class AntiManager : public Singleton<AntiManager> {
 public:
  void Init(TarnManager& tarnManager);
  void CheckAntiAddiction(const std::string& name, const std::string& idCard);

  std::string hostUrl;

 private:
  using Reply = NetWorkHttp::CallBackArgs;

  // A GET when there is no JSON.
  void Ask(const char* urlFormat, void (AntiManager::*callBack)(const Reply&), const std::string& json = "");

  void GetPubRsaKey();
  void GetPubRsaKeyCallBack(const Reply& reply);
  std::optional<AntiData> PackagData(const std::string& name, const std::string& idCard) const;
  void CheckAntiCallback(const Reply& reply);
  void AcceptBirthday(const std::string& birthday, std::optional<DateTime> now);

  void GetNetTime();
  void GetNetTimeCallBack(const Reply& reply);
  void CheckHolidaysData(DateTime time);
  void GetHolidays(int year);
  void GetHolidaysCallBack(const Reply& reply);
  void CheckCanPlayGame(DateTime time);

  void ShowAntiPanel();
  void ShowAntiMsg(const char* key) const;

  TarnManager* manager = nullptr;
  AntiPanel* antiPanel = nullptr;
  RSAPEM rsa_;
  bool hasGetPubkey = false;
};

}  // namespace qianfan::Tarn
