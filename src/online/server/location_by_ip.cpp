/*
 * Finds the province in two web requests, each awaited before the next: the echo service gives the
 * public address, and the map service answers with JSON that three nested records mirror down to
 * the one field wanted. The result is stored in currentLocation, which other code reads when it
 * needs it. A failure at any point leaves the earlier value alone, so a repeated look-up can't
 * lose a known province.
 */
#include "online/server/location_by_ip.h"

#include "engine/base/log.h"
#include "engine/base/record_json.h"
#include "engine/base/text.h"
#include "engine/host/host.h"
#include "engine/net/network.h"
#include "services/services_host.h"

namespace qianfan {
namespace {

struct Address_Detail {
  std::string province;
  JSON_FIELDS(province)
};

struct Content {
  Address_Detail address_detail;
  JSON_FIELDS(address_detail)
};

struct localData {
  Content content;
  JSON_FIELDS(content)
};

// The echo goes into a URL beside the access key, so nothing but an address is taken from it.
std::string PublicAddressIn(const HttpReply& echo) {
  std::string firstLine(Trim(Split(echo.body, "\n").front()));
  if (echo.ok() && IsIpAddress(firstLine)) return firstLine;
  LogWarning("the public address is unknown: " + (echo.ok() ? "the echo is no address" : echo.error));
  return "";
}

// It holds the access key: never log it.
std::string LocationUrl(const std::string& ip) {
  return Services().WebAddress("mapHost") + "/location/ip?ip=" + UrlEncode(ip) +
         "&ak=" + UrlEncode(TheHost().settings.Text("mapAccessKey")) + "&coor=bd09ll";
}

}  // namespace

Task LocationByIP::GetPlayerLocal() {
  co_await NextFrame();
  const std::string url = Services().WebAddress("ipEchoHost") + "/dyndns/getip";
  if (!TheNetwork().Reaches(url)) co_return;
  HttpReply echo;
  co_await TheNetwork().http.Get(url, echo);
  HttpReply place;
  // An unusable echo doesn't end the look-up: PublicAddressIn then gives "", and the map service
  // is still asked, with an empty ip.
  co_await TheNetwork().http.Get(LocationUrl(PublicAddressIn(echo)), place);
  if (place.ok()) {
    ReadProvince(place.body);
  } else {
    LogWarning("the province is unknown: " + place.error);
  }
}

void LocationByIP::ReadProvince(const std::string& json) {
  // If the text can't be read as the records, a default localData takes its place, whose province
  // is empty and so is caught by the next line.
  const std::string province = FromJson<localData>(json).value_or(localData{}).content.address_detail.province;
  if (province.empty()) return LogWarning("the province is unknown: the reply names none");
  currentLocation = province;
}

}  // namespace qianfan
