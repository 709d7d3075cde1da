/*
 * Fills a leaderboard line once, in its constructor, and marks the player's own by selection and
 * colour.
 */
#include "online/leaderboards/top_row.h"

#include <utility>

#include "engine/base/format.h"
#include "engine/base/text.h"

namespace qianfan {

TopRow::TopRow(Node* parent, int place, const std::string& region, const std::string& who, std::string amount, bool own)
    : Node(parent, "row") {
  SetSelected(own);
  No.SetText(ToText(place) + ".");
  province.SetText(region);
  // The name is set as rich text, so it is escaped before colouring; otherwise markup typed into a
  // name would be read as formatting.
  txName.SetRichText(own ? Colored(EscapeMarkup(who), "FE5918FF") : EscapeMarkup(who));
  money.SetText(std::move(amount));
}

}  // namespace qianfan
