/*
 * Steps through the guide's four panels by `stepNum` and records in `Prefs` when the last has been
 * passed.
 */
#include "core/life/guid_controller.h"

#include <array>

#include "engine/host/host.h"

namespace qianfan {
namespace {

constexpr std::string_view kGuideDoneKey = "IsFirst_Record";

}  // namespace

bool GuidController::IsPending() { return Prefs().GetInt(kGuideDoneKey) == 0; }

void GuidController::Forget() { Prefs().DeleteKey(kGuideDoneKey); }

void GuidController::GuidNextEvent() {
  const std::array<Node*, 4> panels{&guid_01, &guid_02, &guid_03, &guid_04};
  closeGuid();
  if (stepNum >= 1 && stepNum <= std::ssize(panels)) {
    Show();
    // At step 1 this shows `panels[0]` and leaves 2. After the fourth panel `stepNum` is 5, so the
    // next call falls through to the finish.
    panels[stepNum++ - 1]->Show();
    return;
  }
  // Once finished, further calls only hide the guide and do not write the record again.
  if (stepNum != 0) {
    Prefs().SetInt(kGuideDoneKey, 1);
    Prefs().Save();
  }
  Hide();
  stepNum = 0;
}

void GuidController::closeGuid() {
  for (Node* panel : children()) panel->Hide();
}

void GuidController::Click_Event() {
  Show();
  closeGuid();
  GuidNextEvent();
}

}  // namespace qianfan
