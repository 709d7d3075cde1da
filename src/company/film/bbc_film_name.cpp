/*
 * Sets up the field for a film's title and draws random titles for it.
 */
#include "company/film/bbc_film_name.h"

#include <algorithm>

#include "engine/host/host.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

BBC_FilmName::BBC_FilmName(Node* parent) : Input(parent, "s_FilmName") {
  constexpr std::size_t kLongestTitle = 12;
  SetMaxLength(kLongestTitle);
  SetPlaceholder(Tr("tx_ui_filmNamePrompt"));
}

void BBC_FilmName::RandomFilmName(const std::vector<const Titles*>& randomList) {
  if (randomList.empty()) return;
  // True only if some list has a title other than the last one drawn. With the single title A
  // everywhere and A drawn last, the loop below would otherwise never end.
  const bool mustDiffer = !oldName.empty() && std::ranges::any_of(randomList, [this](const Titles* titles) {
    return std::ranges::count(*titles, oldName) < std::ssize(*titles);
  });
  std::string newName;
  do {
    // The list is drawn before the title, so titles in short lists come up more often.
    const Titles& titles = *randomList[RandomIndex(randomList.size())];
    newName = titles[RandomIndex(titles.size())];
  } while (mustDiffer && newName == oldName);
  oldName = newName;
  SetText(newName);
}

}  // namespace qianfan
