/*
 * Interprets each edit of the count field: the text becomes a clamped count, which moves the
 * slider and is reported, while the text is rewritten only if it may not stay.
 */
#include "foundation/toolkit/count_picker.h"

namespace qianfan {

TypedCount ReadTypedCount(std::string_view text, std::int64_t least, std::int64_t most) {
  if (text.empty()) return {least, true};
  const std::int64_t typed = ParseCount(text);
  const std::int64_t count = std::clamp(typed, least, most);
  const bool digits = std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
  const bool leadingZero = text.size() > 1 && text.front() == '0';
  // With a range of 5 to 20, "1" counts as 5 but stays, since "12" may follow; "25" counts as 20
  // and is replaced.
  return {count, digits && !leadingZero && typed <= most};
}

void CountPicker::OnType() {
  const TypedCount typed = ReadTypedCount(input_UI.text(), slider_UI.minimum(), slider_UI.maximum());
  // Not `Set`, which would rewrite the text even where it may stay.
  slider_UI.SetValue(typed.count);
  if (!typed.keep) input_UI.SetText(std::to_string(typed.count));
  if (onChange_) onChange_(typed.count);
}

}  // namespace qianfan
