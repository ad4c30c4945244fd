#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/TestWindow.h"

namespace controltest {

// A control of the library on a plain host window while a recording look is
// current; the control goes before the look, and no look is left behind.
template <typename Control>
class LookControlTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (m_control.GetSafeHwnd() != nullptr) m_control.DestroyWindow();
    m_look.reset();
    CDovoVisualManager::DestroyInstance(FALSE);
    AfxDeleteTempMaps();
  }

  wintest::TestWindow m_host{SIZE{300, 200}};
  std::unique_ptr<wintest::RecordingLook> m_look = std::make_unique<wintest::RecordingLook>();
  Control m_control;
};

}  // namespace controltest
