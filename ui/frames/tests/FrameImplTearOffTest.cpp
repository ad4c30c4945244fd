/*
 * Checks that bars torn off menus survive a round trip through the registry. StoreTornOffBars
 * writes each visible bar under a key numbered from 0, and RestoreTornOffBars rebuilds the frame's
 * list from those keys. Several tests overwrite one key's State value between the two calls to see
 * that a bad entry costs only its own bar.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/RegistryValues.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoRegistry.h"
#include "ui/frames/tests/FrameImplTestSupport.h"

// A toolbar kind of the program's own: not the class torn-off bars are made of.
class DerivedToolBar : public CDovoToolBar {
  DECLARE_SERIAL(DerivedToolBar)
};
// Serial support lets an archive record this class by name and create it again when reading, which
// the derived-kind test relies on.
IMPLEMENT_SERIAL(DerivedToolBar, CDovoToolBar, 1)

namespace {

using frametest::FrameImplTest;

class FrameImplTearOff : public FrameImplTest {
 protected:
  // A bar torn off a menu of the frame; the frame implementation owns it.
  CDovoToolBar* TearOff(UINT id, LPCTSTR name, BOOL visible = TRUE) {
    auto* bar = new CDovoToolBar;
    const DWORD style = WS_CHILD | CBRS_TOP | (visible ? WS_VISIBLE : 0);
    // Until it is registered the bar belongs to this function, so a failed creation deletes it
    // here.
    if (!bar->Create(m_frame, style, id)) {
      delete bar;
      return nullptr;
    }
    bar->SetWindowText(name);
    impl().RegisterTornOffBar(bar);
    return bar;
  }

  std::vector<UINT> TornOffIds() {
    std::vector<UINT> ids;
    // GetNext returns the current bar and moves the position on, so the ids come out in list
    // order.
    for (POSITION position = impl().m_listTearOffToolbars.GetHeadPosition(); position != nullptr;) {
      ids.push_back(static_cast<UINT>(impl().m_listTearOffToolbars.GetNext(position)->GetDlgCtrlID()));
    }
    return ids;
  }

  std::wstring BarKey(int index) const {
    return std::wstring(m_application.WorkspacePath()) + L"ControlBars-TearOff-" + std::to_wstring(index);
  }
};

TEST_F(FrameImplTearOff, AHiddenBarTakesNoNumberSoNoneAfterItIsLost) {
  ASSERT_NE(TearOff(0xE901, L"First"), nullptr);
  ASSERT_NE(TearOff(0xE902, L"Hidden", FALSE), nullptr);
  ASSERT_NE(TearOff(0xE903, L"Third"), nullptr);
  // First takes key 0 and Third takes key 1, because the hidden bar is skipped. Key 2 therefore
  // must not exist.
  impl().StoreTornOffBars(TRUE);
  EXPECT_EQ(wintest::readUserValue(BarKey(1), L"ID").result, ERROR_SUCCESS);
  EXPECT_NE(wintest::readUserValue(BarKey(2), L"ID").result, ERROR_SUCCESS);

  // All three bars are still registered here, so the two expected ids also show that restoring
  // replaces the list instead of adding to it.
  impl().RestoreTornOffBars();
  EXPECT_EQ(TornOffIds(), (std::vector<UINT>{0xE901, 0xE903}));
  CString name;
  impl().m_listTearOffToolbars.GetTail()->GetWindowText(name);
  EXPECT_EQ(name, L"Third");
}

TEST_F(FrameImplTearOff, StoringAgainRemovesTheBarsStoredBefore) {
  ASSERT_NE(TearOff(0xE901, L"First"), nullptr);
  ASSERT_NE(TearOff(0xE902, L"Second"), nullptr);
  impl().StoreTornOffBars(TRUE);
  impl().UnregisterTornOffBar(impl().m_listTearOffToolbars.GetTail());
  // Only one bar is left, so this writes key 0 and has to remove key 1 from the first store.
  // Otherwise the second bar would come back.
  impl().StoreTornOffBars(TRUE);
  EXPECT_NE(wintest::readUserValue(BarKey(1), L"ID").result, ERROR_SUCCESS);
  impl().RestoreTornOffBars();
  EXPECT_EQ(TornOffIds(), (std::vector<UINT>{0xE901}));
}

TEST_F(FrameImplTearOff, AStoredObjectOfAnotherClassFailsOnlyItsOwnBar) {
  ASSERT_NE(TearOff(0xE901, L"First"), nullptr);
  ASSERT_NE(TearOff(0xE902, L"Second"), nullptr);
  ASSERT_NE(TearOff(0xE903, L"Third"), nullptr);
  impl().StoreTornOffBars(TRUE);
  {
    CDovoRegistry registry;
    ASSERT_TRUE(registry.CreateKey(CString(BarKey(1).c_str())));
    // A well-formed serialized object, but no toolbar. It replaces the state of the second bar,
    // whose key is number 1.
    CDovoToolbarButton button(0xE902, -1, L"not a bar");
    ASSERT_TRUE(registry.Write(L"State", static_cast<CObject*>(&button)));
  }
  impl().RestoreTornOffBars();
  EXPECT_EQ(TornOffIds(), (std::vector<UINT>{0xE901, 0xE903}));

  {
    // Nothing is stored anew in between, so key 1 still holds the button. With key 0 spoiled as
    // well, only the third bar can return.
    CDovoRegistry registry;
    ASSERT_TRUE(registry.CreateKey(CString(BarKey(0).c_str())));
    BYTE garbage[] = {0xFF, 0xFF, 0x01, 0x00, 0x07};
    ASSERT_TRUE(registry.Write(L"State", garbage, sizeof(garbage)));
  }
  impl().RestoreTornOffBars();
  EXPECT_EQ(TornOffIds(), (std::vector<UINT>{0xE903}));
}

// Torn-off bars are made of one class; a bar of a kind derived from it is
// some other bar, and making one is not harmless.
TEST_F(FrameImplTearOff, AStoredToolbarOfADerivedKindFailsOnlyItsOwnBar) {
  ASSERT_NE(TearOff(0xE901, L"First"), nullptr);
  ASSERT_NE(TearOff(0xE902, L"Second"), nullptr);
  ASSERT_NE(TearOff(0xE903, L"Third"), nullptr);
  impl().StoreTornOffBars(TRUE);
  {
    CDovoRegistry registry;
    ASSERT_TRUE(registry.CreateKey(CString(BarKey(1).c_str())));
    DerivedToolBar derived;
    // A check that accepts derived classes would let this object through, so the bar is refused
    // only if the class must match exactly.
    ASSERT_TRUE(registry.Write(L"State", static_cast<CObject*>(&derived)));
  }
  impl().RestoreTornOffBars();
  EXPECT_EQ(TornOffIds(), (std::vector<UINT>{0xE901, 0xE903}));
}

}  // namespace
