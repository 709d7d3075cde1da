/*
 * Puts three buttons on the title menu and decides in OnCreate which of them are shown. Page
 * addresses come from the settings and are looked up again at each click.
 */
#include "platform/share/title_links.h"

#include "core/hints/popup.h"
#include "engine/host/host.h"
#include "foundation/loader/file_controller.h"
#include "platform/plugins/channel_config.h"
#include "platform/share/share_controller.h"

namespace qianfan {
namespace {

// The forum channel has a page of its own; all other channels lead to the store page.
std::string ChannelPage() {
  return TheHost().settings.Text(ChannelConfig::Instance().IsForumChannel() ? "forumPageUrl" : "storePageUrl");
}

std::string RecommendPage() { return TheHost().settings.Text("recommendPageUrl"); }

}  // namespace

// The buttons lie directly on the menu, which locks and unlocks them with its own.
TitleLinks::TitleLinks(Node* menu)
    : Component(menu, "TitleLinks"),
      btnShare(menu->Create<ui::Button>("btnShare", Click([] { Sharing().Share_Start(); }))),
      btnCommercialMyth(menu->Create<ui::Button>("btnCommercialMyth", Click(ShowMyth))),
      btnRecommendGame(menu->Create<ui::Button>("btnRecommendGame", Click(GoToRecommendGame))) {}

void TitleLinks::OnCreate() {
  // Unlike the two buttons below, this one opens no page, so the language alone decides whether it
  // is shown.
  btnShare.SetActive(FileController::GetInstance().languageType == LanguageType::ChineseTraditional);
  btnCommercialMyth.SetActive(!ChannelPage().empty());
  btnRecommendGame.SetActive(!RecommendPage().empty());
}

void TitleLinks::ShowMyth() { TheHost().desktop.OpenUrl(ChannelPage()); }

void TitleLinks::GoToRecommendGame() { TheHost().desktop.OpenUrl(RecommendPage()); }

}  // namespace qianfan
