/*
 * Taps one fixed point over and over while a date brings the partner to the brink of a proposal.
 * Neither those taps nor an early Enter may marry; a click on the proposal's own button must.
 */
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "family/partners/appointment_controller.h"
#include "family/partners/roster.h"
#include "window_test.h"

namespace qianfan {
namespace {

TEST_F(WindowTest, TapsAndKeysForADateNeverMarry) {
  StartInLife();
  ThePlayer().money = 100'000'000;
  Appointment_Person& partner = *Partner<Appointment_Ps_BunnyGirl>();
  // One short of the threshold, so the proposal comes up in the midst of the taps.
  partner.curGoodFeeling = Appointment_Person::kReadyToPropose - 1;
  partner.objBtn->ShowFeeling();
  Registry().m_AppointmentController->ShowNewcomer(partner);
  Click("tabAppointment");
  Click("tfPersonContent/0");
  // The point is kept rather than the button, as a finger stays put when the dialog under it
  // changes.
  const std::optional<QPointF> date = PlaceOf("btnSure");
  ASSERT_TRUE(date);

  for (int tap = 0; tap < 6; ++tap) {
    ClickAt(*date);
    Click("tfPersonContent/0");
  }
  EXPECT_EQ(ThePlayer().fere, nullptr) << "a proposal that was never seen";
  ASSERT_TRUE(Shows("btnMarry"));
  Hit(Key::kEnter);
  EXPECT_EQ(ThePlayer().fere, nullptr) << "an Enter as the proposal opens";
  Click("btnMarry");
  EXPECT_EQ(ThePlayer().fere, &partner);
}

}  // namespace
}  // namespace qianfan
