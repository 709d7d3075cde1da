/*
 * Covers the change from the title menu to a life: a cover animation leads into a task that tells
 * the intro if asked to, hides the screen and runs the caller's action. The typing is a task of
 * its own, and Introduce learns of its end by polling IsEnd.
 */
#include "core/title/life_opening.h"

#include "engine/base/text.h"
#include "foundation/language/language_package.h"

namespace qianfan {

void TextController::StartTextShow() {
  // Reset before the task starts; otherwise a second showing would look finished from the start.
  isEnd = false;
  text_Obj.SetText("");
  StartTask(Type(LanguagePackage::instance->introduce_text));
}

// The text is taken by value, so the coroutine owns it across its waits.
Task TextController::Type(std::string m_text) {
  co_await Wait(1);
  for (const std::string& character : Characters(m_text)) {
    text_Obj.Append(character);
    Sound().PlayTextShowSound();
    co_await Wait(letterPause);
  }
  co_await Wait(2);
  isEnd = true;
}

void LifeOpening::Play(bool withIntro, ui::Action onEnd) {
  Show();
  ani.Define("cover", 0.3f, [this, withIntro, onEnd = std::move(onEnd)] { StartTask(Introduce(withIntro, onEnd)); });
  ani.Play("cover");
}

Task LifeOpening::Introduce(bool withIntro, ui::Action onEnd) {
  co_await Wait(1);
  if (withIntro) {
    introduce_UI.Show();
    introduce_UI.StartTextShow();
    while (!introduce_UI.IsEnd()) co_await Wait(0.5f);
    ani.Play("isHide");
    co_await Wait(1);
    introduce_UI.Hide();
  }
  Hide();
  onEnd();
}

}  // namespace qianfan
