/*
 * Checks text layout by looking at pixels as well as at items. ShowMessage puts a message on the
 * screen, grabs the picture, cuts it into lines with InkBands and closes the message; on the way
 * it records the font and the width of the text, from which the tests work out how many characters
 * fill a line. Those measures exist only after a first message, so the wrapping tests show a
 * single character before anything else. The remaining tests cover an empty field's caret and the
 * scroll positions of a film list and of a long message.
 */
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QQuickItem>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "company/film/bbc_filming_controller.h"
#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "window_test.h"

namespace qianfan {
namespace {

// The lines of text inside an item as the player sees them: bands of rows that hold ink, and how far each reaches.
struct Band {
  // The first row of the band. Both sides are inclusive columns, in pixels of the whole picture.
  int top = 0;
  int left = 0;
  int right = 0;
};

// Goes down the rows: a row with ink opens a band or widens the current one, and a row without ink
// closes it. Two lines of text are therefore told apart only if at least one blank row lies
// between them.
std::vector<Band> InkBands(const QImage& picture, const QRect& area) {
  constexpr int kInk = 170;  // the card is nearly white, the ink dark
  std::vector<Band> bands;
  bool inBand = false;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    // Both sides start beyond the opposite edge, so a row without ink ends with right < left. For
    // columns 10 to 19 they start at 20 and 9, and a single dark pixel at 14 makes both 14.
    int left = area.right() + 1;
    int right = area.left() - 1;
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qGray(picture.pixel(x, y)) >= kInk) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (right < left) {
      inBand = false;
      continue;
    }
    if (!inBand) bands.push_back({y, left, right});
    inBand = true;
    // Strokes reach different columns in different rows, so the band keeps the outermost ones.
    bands.back().left = std::min(bands.back().left, left);
    bands.back().right = std::max(bands.back().right, right);
  }
  return bands;
}

// Messages of a chosen length, measured in characters per line. The fields hold what the latest
// ShowMessage found, so perLine and room mean nothing before the first call.
class TextLayoutTest : public WindowTest {
 protected:
  // Shows a message and returns the lines of its text.
  std::vector<Band> ShowMessage(const std::string& text) {
    Hints().ShowOtherInformEventHint(text, true, false);
    Hints().ShowHintText();
    const QImage picture = Picture();
    const QQuickItem* paragraph = ItemOf("txContent");
    if (!paragraph) {
      // ASSERT_ macros return nothing and cannot stand in a function with a result, so the failure
      // is recorded and an empty list returned.
      ADD_FAILURE() << "no message is drawn";
      return {};
    }
    font = paragraph->property("font").value<QFont>();
    size = font.pixelSize();
    room = paragraph->width();
    // Rounded down to whole characters: a width of 310 with a size of 20 gives 15.
    perLine = static_cast<int>(room) / size;
    const QRect area = paragraph->mapRectToScene(paragraph->boundingRect()).toAlignedRect();
    std::vector<Band> bands = InkBands(picture, area);
    // Closed here so that the next message is measured by itself. The picture was taken before, so
    // the bands remain valid.
    Press("btnOk");
    return bands;
  }

  // Ideographs are all one square wide, so a row of them wraps at a known place.
  static std::string Characters(int count) {
    // Kept as separate strings because one ideograph takes several bytes. The list repeats: a
    // count of 10 gives all eight and then the first two again.
    static const std::vector<std::string> kWords = {"千", "帆", "远", "梦", "风", "起", "浪", "高"};
    std::string text;
    for (int i = 0; i < count; ++i) text += kWords[i % kWords.size()];
    return text;
  }

  // Ink does not quite fill its square, hence the rounding: at a size of 20, ink from column 11 to
  // 68 is 58 wide, 2.9 squares, and counts as 3.
  int Chars(const Band& band) const { return static_cast<int>(std::lround((band.right - band.left + 1.0) / size)); }

  QFont font;
  int size = 0;
  double room = 0;
  int perLine = 0;
};

TEST_F(TextLayoutTest, AMessageNeverEndsOnOneOrTwoCharacters) {
  StartInLife();
  DismissAll();
  ShowMessage(Characters(1));  // learns the width of a line
  // The longest overflow below is 5 characters, which must fit on one line for the expected counts
  // to hold.
  ASSERT_GT(perLine, 6);

  struct Case {
    const char* what;
    std::string text;
    // Lines with ink only. The blank line between paragraphs leaves no band, so the last case has
    // three paragraphs of two lines each: 6 lines, which end at the indices 1, 3 and 5.
    int lines;
    // The lines that end a paragraph.
    std::vector<int> ends;
  };
  const std::vector<Case> cases = {
      {"one character over", Characters(perLine + 1), 2, {1}},
      {"two over, three lines", Characters(2 * perLine + 2), 3, {2}},
      {"a full first block, then one over", Characters(perLine) + "\n" + Characters(perLine + 1), 3, {2}},
      {"each paragraph one over", Characters(perLine + 1) + "\n" + Characters(perLine + 1), 4, {1, 3}},
      {"paragraphs apart, as in the explanations",
       Characters(perLine + 1) + "\n\n" + Characters(perLine + 2) + "\n" + Characters(perLine + 5),
       6,
       {1, 3, 5}},
  };
  for (const Case& c : cases) {
    const std::vector<Band> bands = ShowMessage(c.text);
    // Stops the test on a wrong count, since the indices in `ends` would otherwise reach past the
    // bands.
    ASSERT_EQ(bands.size(), c.lines) << c.what;
    for (const int end : c.ends) EXPECT_GE(Chars(bands[end]), 3) << c.what << ", line " << end;
  }

  // A first block is not narrowed for a last one that cannot be helped, nor is a text that wraps well.
  for (const std::string& text : {Characters(perLine) + "\n" + Characters(1), Characters(perLine + 5)}) {
    const std::vector<Band> bands = ShowMessage(text);
    ASSERT_EQ(bands.size(), 2);
    // With 15 to a line, 20 characters stay as 15 and 5, and a paragraph of 15 followed by one of
    // 1 stays as 15 and 1.
    EXPECT_EQ(Chars(bands.front()), perLine) << text;
  }
}

TEST_F(TextLayoutTest, ALineBreaksNeitherBetweenANumberAndItsUnitNorInsideAnIdiom) {
  StartInLife();
  DismissAll();
  ShowMessage(Characters(1));
  // Taken from the game's own list of phrases that must not be broken, so the test follows that
  // list; the case below needs one of four characters.
  const std::string idiom = std::string(Split(Tr("tx_ui_unbrokenPhrases"), "、").front());
  ASSERT_EQ(CharacterCount(idiom), 4u);
  // As many ideographs as fit before the number, so that the unit after it is one too many.
  const std::string number = "25";
  // With a room of 310, a size of 20 and a number 22 wide, 288 / 20 gives 14 characters. They and
  // the number take 302, so the unit would end at 322 and has to wrap.
  const int beforeNumber = static_cast<int>((room - QFontMetricsF(font).horizontalAdvance(number.c_str())) / size);

  const struct {
    const char* what;
    std::string text;
    // Characters on the first line once the pair or idiom has moved down whole. The number follows
    // its unit, leaving beforeNumber; the idiom has room for two of its four characters and so
    // leaves perLine - 2.
    int firstLine;
  } cases[] = {
      {"a number and its unit", Characters(beforeNumber) + number + "岁" + Characters(4), beforeNumber},
      {"an idiom", Characters(perLine - 2) + idiom + Characters(3), perLine - 2},
  };
  for (const auto& c : cases) {
    const std::vector<Band> bands = ShowMessage(c.text);
    ASSERT_EQ(bands.size(), 2) << c.what;
    EXPECT_EQ(Chars(bands.front()), c.firstLine) << c.what;
  }
}

TEST_F(TextLayoutTest, TheCaretOfAnEmptyFieldStandsBeforeItsHint) {
  ReachTitle();
  Click("btnStart");
  const QImage picture = Picture();
  const QQuickItem* field = ItemOf("input");
  ASSERT_TRUE(field);
  const auto* editor = field->property("editor").value<QQuickItem*>();
  // A caret shows only in a field that has the focus, so this is settled before its pixels are
  // sought.
  ASSERT_TRUE(editor && editor->hasActiveFocus());
  // Inside the field's border: the caret in the accent colour, the hint in quiet ink.
  const QRect area = editor->mapRectToScene({0, 0, editor->width(), editor->height()}).toAlignedRect();
  // Both start outside the area, so a caret or hint that is not drawn is caught by the two asserts
  // after the loop.
  int caretRight = -1;
  int hintLeft = area.right() + 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      // The caret is tested first because its colour is also dark enough for the hint: red 230,
      // green 90, blue 60 has a grey of 133, below 200.
      if (pixel.red() > 200 && pixel.green() < 150 && pixel.blue() < 120)
        caretRight = std::max(caretRight, x);
      else if (qGray(pixel.rgb()) < 200)
        hintLeft = std::min(hintLeft, x);
    }
  }
  ASSERT_GE(caretRight, 0) << "the caret is drawn";
  ASSERT_LE(hintLeft, area.right()) << "the hint is drawn";
  EXPECT_LT(caretRight, hintLeft);
}

TEST_F(TextLayoutTest, ANewFilmBelowTheFoldIsScrolledIntoView) {
  StartInLife();
  ThePlayer().money = 900'000'000'000;
  NextYear();
  Driver::Run(2);
  Press("BBC_Button");
  Press("filming_btn");
  const auto newestIsInView = [&] {
    Settle();
    const QQuickItem* list = ItemOf("films");
    // Finished films take the rows from 0 on, so their count is the row of the one now being made:
    // with none finished it is row 0, with three it is row 3.
    const QQuickItem* row = ItemOf(Format("films/{0}", Registry().m_BBC_FilmingController->m_FinishFilmDic.size()));
    return list && row && list->mapRectToScene(list->boundingRect()).contains(row->mapRectToScene(row->boundingRect()));
  };
  constexpr int kFilms = 9;
  for (int film = 0; film < kFilms; ++film) {
    // The player has scrolled back to the first films.
    QMetaObject::invokeMethod(ItemOf("films"), "positionViewAtBeginning");
    Press("investBtn");
    Press("InvestBtn");
    Press("addTypesOfBtn");
    Press("m_AllTogglesDic/0");
    Press("Ok_Btn");
    Press("randomDirectorBtn");
    Press("randombtn");
    Press("close_Btn");
    Press("Allactor/0/randomActorNameBtn");
    Press("OkButton");
    Type("s_FilmName", Format("第{0}部", film + 1));
    Press("StartFilming");
    Press("OkButton");
    Press("close_Btn");
    EXPECT_TRUE(newestIsInView()) << "film " << film + 1;
    // Two years complete the film. The count checked below is also what names the next film's row,
    // so the rounds stay in step.
    for (int year = 0; year < 2; ++year) {
      NextYear();
      ThePlayer().Recover();
    }
    ASSERT_EQ(Registry().m_BBC_FilmingController->m_FinishFilmDic.size(), film + 1);
  }
  const QQuickItem* list = ItemOf("films");
  ASSERT_TRUE(list);
  // In a list that fits on the screen, every row would be in view without any scrolling, and the
  // checks above would prove nothing.
  EXPECT_GT(list->property("contentHeight").toReal(), 1.5 * list->height()) << "enough films to pass the fold";
}

TEST_F(TextLayoutTest, AMessageThatFollowsAnotherInTheSamePanelIsReadFromItsStart) {
  StartInLife();
  DismissAll();
  const std::string story = Characters(600);
  Hints().ShowOtherInformEventHint(story, true, false);
  // Both messages wait before the first is shown, so the second follows in the panel already open.
  // Its opening words tell the two apart.
  Hints().ShowOtherInformEventHint("又及" + story, true, false);
  Hints().ShowHintText();
  Picture();
  const auto bodyOf = [&]() -> QQuickItem* {
    QQuickItem* paragraph = ItemOf("txContent");
    // Climbs from the text to the nearest ancestor that scrolls, or gives null if there is none.
    for (QQuickItem* item = paragraph; item; item = item->parentItem()) {
      if (item->inherits("QQuickFlickable")) return item;
    }
    return nullptr;
  };
  QQuickItem* body = bodyOf();
  ASSERT_TRUE(body);
  ASSERT_GT(body->property("contentHeight").toReal(), body->height()) << "a message that scrolls";
  // The furthest position is the height of the content less that of the view: 900 in a view of 400
  // scrolls to 500.
  body->setProperty("contentY", body->property("contentHeight").toReal() - body->height());  // read to its end

  Press("btnOk");
  Picture();
  ASSERT_TRUE(TextOf("txContent").starts_with("又及"));
  // A newly built panel would start at 0 anyway; only the same one shows that the position was put
  // back.
  ASSERT_EQ(bodyOf(), body) << "the same panel";
  EXPECT_EQ(body->property("contentY").toReal(), 0);
}

}  // namespace
}  // namespace qianfan
