/*
 * Turns the film business's figures into translated text. Money is cut to a unit, and an
 * investment id selects its own text. Word of mouth and box office are compared with falling
 * limits, and the first limit exceeded decides the wording.
 */
#include "company/film/film_texts.h"

#include <array>

#include "company/business.h"
#include "company/film/film_tables.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

std::string GetStringMoney(Money money) {
  const bool withDecimal = money >= 100'000'000 && money < 1'000'000'000;
  // Integer division cuts and does not round: 159,999,999 gives 15 tenths and reads as 1.5. From
  // 1,000,000,000 on, no decimal is shown.
  const Money tenths = money / 10'000'000;
  if (withDecimal) return ToText(static_cast<float>(tenths) / 10) + Tr("tx_code_unitE");
  return InWholeUnits(money);
}

std::string FormatInvestNum(int id) {
  constexpr std::array<const char*, kInvestmentLevels> kKeys{"tx_code_investData1", "tx_code_investData2",
                                                             "tx_code_investData3", "tx_code_investData4",
                                                             "tx_code_investData5"};
  // The range is checked before the array is indexed: 1003 gives index 2, while 1006 is already
  // outside.
  const bool known = id >= kLowestInvestment && id < kLowestInvestment + kInvestmentLevels;
  return known ? Tr(kKeys[id - kLowestInvestment]) : "";
}

std::string FormatWordofMouth(float wordOfMouth) {
  // The limits are exclusive, so exactly 42 gets tx_code_rating2.
  if (wordOfMouth > 42) return Tr("tx_code_rating1");
  if (wordOfMouth > 23) return Tr("tx_code_rating2");
  if (wordOfMouth > 9) return Tr("tx_code_rating3");
  if (wordOfMouth > 5) return Tr("tx_code_rating4");
  return Tr("tx_code_rating5");
}

std::string FormatBoxOffice(Money boxOffice) {
  // Exclusive limits again: exactly 200,000,000 still gets tx_code_boxOffice5.
  if (boxOffice > 20'000'000'000) return Tr("tx_code_boxOffice1");
  if (boxOffice > 5'000'000'000) return Tr("tx_code_boxOffice2");
  if (boxOffice > 1'000'000'000) return Tr("tx_code_boxOffice3");
  if (boxOffice > 200'000'000) return Tr("tx_code_boxOffice4");
  return Tr("tx_code_boxOffice5");
}

}  // namespace qianfan
