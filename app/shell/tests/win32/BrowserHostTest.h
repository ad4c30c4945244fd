#pragma once
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/BrowserDouble.h"
#include "testing/win32/win32/OleSession.h"

namespace shelltest {

// A plain shown window to host the browser in, with the browser double in the
// control's place, which records what the host asks of it.
class BrowserHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_ole.ok());
    ASSERT_TRUE(m_registration.ok());
    AfxEnableControlContainer();
    AfxInitRichEdit2();
    ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), _T("parent"), WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300),
                                  nullptr, 0));
  }
  void TearDown() override {
    if (::IsWindow(m_parent.m_hWnd)) m_parent.DestroyWindow();
    afxOccManager = m_previousManager;
  }

  COccManager* m_previousManager = afxOccManager;
  wintest::OleSession m_ole;
  wintest::BrowserDoubleLog m_log;
  wintest::BrowserDoubleRegistration m_registration{m_log};
  CWnd m_parent;
};

}  // namespace shelltest
