#include "ui/menus/tests/CustomizePageHost.h"

#include <gtest/gtest.h>

#include "testing/win32/win32/MessagePump.h"

namespace customizetest {

CustomizePageHost::CustomizePageHost(CPropertyPage& page, CFrameWnd* parent)
    : m_plainSheet(std::make_unique<CPropertySheet>(L"Plain", parent)) {
  Open(*m_plainSheet, page, parent);
}

// The Customize sheet is made on the heap and deletes itself with its window.
CustomizePageHost::CustomizePageHost(CPropertyPage& page, CFrameWnd* parent, UINT customizeFlags) {
  Open(*new CDovoToolbarCustomize(parent, FALSE, customizeFlags), page, parent);
}

void CustomizePageHost::Open(CPropertySheet& sheet, CPropertyPage& page, CFrameWnd* parent) {
  sheet.AddPage(&page);
  EXPECT_TRUE(sheet.Create(parent));
  m_hWnd = sheet.GetSafeHwnd();
  // The Customize sheet opens on its own first page: the page under test is
  // brought up.
  if (page.GetSafeHwnd() == nullptr) sheet.SetActivePage(&page);
  EXPECT_NE(page.GetSafeHwnd(), nullptr);
}

CustomizePageHost::~CustomizePageHost() {
  if (::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
  wintest::pumpPendingMessages();
}

void CustomizePageHost::Notify(CWnd& page, UINT controlId, UINT code) {
  page.SendMessage(WM_COMMAND, MAKEWPARAM(controlId, code),
                   reinterpret_cast<LPARAM>(page.GetDlgItem(static_cast<int>(controlId))->GetSafeHwnd()));
}

}  // namespace customizetest
