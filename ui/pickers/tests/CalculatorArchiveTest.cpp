/*
 * Checks what a calculator writes to an archive and how it loads one, whole or cut short. Golden()
 * builds the expected bytes, Read() feeds bytes to Serialize, and the fixture supplies a host
 * window, in which each test first makes its calculator through Create().
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/ui/ArchivedObject.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/pickers/CDovoCalculator.h"

namespace {

// The calculator keeps only the toolbar's part of a saved bar: its
// alignment and whether it was shown, the keys being its own.
wintest::ArchiveBytes Golden() {
  return wintest::Archived([](CArchive& ar) { ar << static_cast<DWORD>(CBRS_ALIGN_TOP) << static_cast<DWORD>(1); });
}

void Read(CDovoCalculator& calculator, const wintest::ArchiveBytes& bytes) {
  // CMemFile takes a non-const buffer, hence the cast; loading only reads from it.
  CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
  CArchive in(&file, CArchive::load);
  calculator.Serialize(in);
}

class CalculatorArchiveTest : public testing::Test {
 protected:
  CalculatorArchiveTest() : m_host(SIZE{300, 300}) {}
  ~CalculatorArchiveTest() override {
    // The window goes while its parent, a member of the fixture, still exists.
    if (m_calculator.GetSafeHwnd() != nullptr) m_calculator.DestroyWindow();
    AfxDeleteTempMaps();
  }
  void Create() {
    ASSERT_TRUE(m_calculator.CreateControl(CWnd::FromHandle(m_host.handle()), CRect(0, 0, 250, 250), 9));
  }

  wintest::TestWindow m_host;
  CDovoCalculator m_calculator;
};

TEST_F(CalculatorArchiveTest, TheArchiveHoldsTheToolbarsPartAndAReadOneBringsTheKeysBack) {
  ASSERT_NO_FATAL_FAILURE(Create());
  m_calculator.SendMessage(WM_CHAR, '3', 1);
  EXPECT_EQ(wintest::Store(m_calculator), Golden()) << "no key and no number is stored";

  // Emptied first, so that the count below can only come from the read: button 0, the display, and
  // the 26 pad keys.
  m_calculator.RemoveAllButtons();
  Read(m_calculator, Golden());
  ASSERT_EQ(m_calculator.GetCount(), 27);
  EXPECT_FALSE(m_calculator.GetKeyRect(DovoCalculatorKey::kReciprocal).IsRectEmpty()) << "laid out again";
  EXPECT_EQ(m_calculator.GetButton(0)->m_strText, CString(L"3")) << "the display shows the number it had";
}

TEST_F(CalculatorArchiveTest, AnArchiveCutShortThrowsAndLeavesTheKeysAsTheyWere) {
  ASSERT_NO_FATAL_FAILURE(Create());
  const wintest::ArchiveBytes whole = Golden();
  m_calculator.RemoveAllButtons();
  for (size_t length = 0; length < whole.size(); ++length) {
    SCOPED_TRACE(length);
    const wintest::ArchiveBytes cut(whole.begin(), whole.begin() + length);
    // MFC throws a pointer that the catcher must delete, so the error is freed here and an int
    // thrown on for EXPECT_THROW.
    EXPECT_THROW(
        {
          try {
            Read(m_calculator, cut);
          } catch (CArchiveException* error) {
            error->Delete();
            throw 1;
          }
        },
        int);
    EXPECT_EQ(m_calculator.GetCount(), 0);
  }
}

}  // namespace
