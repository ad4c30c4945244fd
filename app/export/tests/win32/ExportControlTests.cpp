#include "app/export/ExportControl.h"

#include <gtest/gtest.h>

namespace {

// A stop is taken while the save can still end early; once it has passed
// its last gate and is finishing what it wrote, a stop would claim what
// does not happen, and the finish would say the save stopped.
TEST(ExportControl, AStopIsTakenOnlyBeforeTheSavePassesItsLastGate) {
  for (const bool pastLastGate : {false, true}) {
    SCOPED_TRACE(pastLastGate ? "past the last gate" : "before it");
    MessageLocatorList locators;
    ExportControl control(locators);
    EXPECT_TRUE(control.CanStop());
    if (pastLastGate) control.PassLastGate();
    EXPECT_EQ(control.CanStop(), !pastLastGate);
    control.Stop();
    EXPECT_EQ(control.SaveStopped(), !pastLastGate);
    EXPECT_EQ(control.Stopped(), !pastLastGate);
  }
}

}  // namespace
