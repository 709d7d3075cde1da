/*
 * Creates the registry, resets its state for a new life and chooses the goods on the market.
 * UpdateItemMidDatas first narrows all goods to those on sale and unlocked, and GetCurrentItems
 * then draws from that selection at random, or by the guide's own rules while the guide is
 * pending. The selection holds pointers into itemDatas, so that vector must not be reallocated
 * while they are in use.
 */
#include "core/registry/game_data_controller.h"

#include "company/ball_team/ball_team_data.h"
#include "company/film/film_tables.h"
#include "company/mine/coal_mine_data.h"
#include "company/research/research_data.h"
#include "company/trade/trade_tables.h"
#include "core/life/guid_controller.h"
#include "core/registry/life_tables.h"
#include "economy/daily_events/daily_event_item.h"
#include "economy/industry/industry_data.h"
#include "economy/market/item_data.h"
#include "economy/spending/spending_tables.h"
#include "engine/host/host.h"
#include "family/children/child_data.h"
#include "family/reunion/reunion_tables.h"
#include "idle/on_hook_check_point.h"
#include "idle/on_hook_tables.h"
#include "online/ranked/qualifying_tables.h"
#include "progression/achievements/achievement_item.h"
#include "progression/challenge/challenge_item.h"
#include "progression/heirlooms/heirloom_tables.h"
#include "progression/store/store_goods_data.h"
#include "progression/talents/family_influence_item.h"
#include "progression/talents/science_tree_son_data.h"

namespace qianfan {
namespace {

constexpr std::size_t kGoodsOnOffer = 5;
constexpr int kBtcId = 1001;
constexpr int kPhoneId = 1002;
constexpr int kWhiteId = 1005;

// The guide's market: first the phone alone, then the phone among others, of which the liquor always stays.
std::vector<ItemData*> DrawGuideGoods(GameDataController& registry) {
  std::vector<ItemData*> goods;
  for (ItemData& good : registry.itemDatas) {
    if (good.ID == kPhoneId) goods.push_back(&good);
  }
  // The counter rises with each guide draw, and init sets it back to 0, so the first draw of a
  // life returns here with the phone alone.
  if (registry.yearNum++ == 0) return goods;

  for (const auto& [id, good] : registry.itemMidDatas) {
    if (id != kBtcId && id != kPhoneId) goods.push_back(good);
  }
  while (goods.size() > kGoodsOnOffer) {
    // Starting at 1 spares the phone, which was put in first.
    auto dropped = goods.begin() + RandomInt(1, static_cast<int>(goods.size()));
    // If the liquor is drawn, its neighbour goes instead: the next good, or the previous one when
    // the liquor is last. With six goods and the liquor at index 5, index 4 is dropped.
    if ((*dropped)->ID == kWhiteId) dropped += dropped + 1 == goods.end() ? -1 : 1;
    goods.erase(dropped);
  }
  return goods;
}

}  // namespace

GameDataController::GameDataController(Node* parent)
    : Node(parent, "GameDataController"), filmTables(std::make_unique<FilmTables>()) {
  // Registry() dereferences this pointer, so the controller must exist before anything calls it.
  _instance = this;
}

GameDataController::~GameDataController() { _instance = nullptr; }

void GameDataController::init() {
  year = kStartingAge;
  yearNum = 0;
  isGameStart = false;
  isill = false;
  showIllAD = false;
  for (IndustryData& industry : IndustryDatas) industry.Init();
}

// Has to run again after a good's tag_sell or tag_unlock changes, as the selection does not follow
// by itself.
void GameDataController::UpdateItemMidDatas() {
  itemMidDatas.clear();
  for (ItemData& good : itemDatas) {
    if (good.tag_sell && good.tag_unlock) itemMidDatas.Add(good.ID, &good);
  }
}

void GameDataController::GetCurrentItems() {
  if (GuidController::IsPending()) {
    currentItems = DrawGuideGoods(*this);
    return;
  }
  currentItems.clear();
  for (const auto& [id, good] : itemMidDatas) currentItems.push_back(good);
  // Removing surplus goods, rather than picking five, rules out repeats and keeps the table's
  // order. Five or fewer goods are all offered.
  while (currentItems.size() > kGoodsOnOffer) {
    currentItems.erase(currentItems.begin() + RandomInt(0, static_cast<int>(currentItems.size())));
  }
}

std::string GameDataController::GetGuestId() {
  constexpr std::size_t kIdLength = 16;
  if (Prefs().GetString("openid").empty()) {
    // Saved at once, so that later calls and later runs find the same id.
    Prefs().SetString("openid", NewGuid().substr(0, kIdLength));
    Prefs().Save();
  }
  return Prefs().GetString("openid");
}

}  // namespace qianfan
