// Combo boxes in a toolbar's stored state: what a live combo holds comes
// back, and a stored combo past that is left out while its bar still loads.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/bars/tests/BarArchive.h"
#include "ui/bars/tests/OverfullCombo.h"
#include "ui/bars/tests/ToolBarTesting.h"
#include "ui/foundation/CDovoCommandManager.h"

namespace {

using bartest::Bytes;
using bartest::Store;
using bartest::Unarchive;
using Combo = CDovoToolbarComboBoxButton;

constexpr UINT kFind = 300;

// Each test builds a combo and hands it to RoundTrip, which archives m_writer and loads the bytes
// into m_reader, so a check on m_reader sees only what passed through the archive.
class ToolBarStateComboTest : public testing::Test {
 protected:
  void SetUp() override {
    // Data of this version holds every field of a combo, its prompt too.
    m_application.m_workspace = std::make_unique<CDovoWorkspace>(TRUE);
    m_application.m_workspace->m_savedVersionMajor = 23;
    m_application.m_workspace->m_savedVersionMinor = 0;
  }
  // Loading a bar can give commands their images in the command manager, which outlives the bars
  // here, so they are cleared before the next test.
  void TearDown() override { GetCmdMgr()->ClearAllCmdImages(); }

  // Open, the combo, Save: archived and read back into a bar that held 900.
  BOOL RoundTrip(Combo* combo) {
    // The combo stands between two plain buttons, so a combo read with the wrong length would also
    // spoil the button after it.
    m_writer.InsertButton(new CDovoToolbarButton(101, 0, L"Open"));
    m_writer.InsertButton(combo);
    m_writer.InsertButton(new CDovoToolbarButton(102, 1, L"Save"));
    // Command 900 is in neither expected list, so its absence afterwards shows that the load
    // replaced the old buttons instead of adding to them.
    m_reader.InsertButton(new CDovoToolbarButton(900, 2));
    return Unarchive(m_reader, Store(m_writer));
  }

  SandboxedApplication m_application;
  ClassWideToolBarState m_classState;
  TestToolBar m_writer;
  TestToolBar m_reader;
};

TEST_F(ToolBarStateComboTest, TheLongestItemsTextAndPromptComeBack) {
  // Exactly at the limit: one character more is the refused case of the next test.
  const CString longest(L'x', Combo::kMaxItemLength);
  auto* combo = new OverfullCombo(kFind);
  ASSERT_EQ(combo->AddItem(L"Inbox", 1), 0);
  ASSERT_EQ(combo->AddItem(longest, 2), 1);
  combo->SetTypedText(CString(L't', Combo::kMaxItemLength));
  combo->SetPrompt(CString(L'p', Combo::kMaxPromptLength));
  ASSERT_TRUE(RoundTrip(combo));

  ASSERT_EQ(m_reader.Commands(), (std::vector<int>{101, kFind, 102}));
  // The cast checks that the button came back as a combo and not just as a plain button with the
  // same command.
  const auto* loaded = dynamic_cast<const Combo*>(m_reader.GetButton(1));
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->GetCount(), 2);
  EXPECT_EQ(CString(loaded->GetItem(1)), longest);
  EXPECT_EQ(loaded->GetItemData(1), 2u);
  EXPECT_EQ(CString(loaded->GetText()), CString(L't', Combo::kMaxItemLength));
  EXPECT_EQ(loaded->GetPrompt(), CString(L'p', Combo::kMaxPromptLength));
}

TEST_F(ToolBarStateComboTest, AComboPastWhatALiveComboHoldsIsLeftOutAndItsNeighboursLoad) {
  const struct {
    const char* name;
    void (*overfill)(OverfullCombo&);
  } cases[] = {
      {"an item too long", [](OverfullCombo& c) { c.AddItems(1, CString(L'x', Combo::kMaxItemLength + 1)); }},
      {"typed text too long", [](OverfullCombo& c) { c.SetTypedText(CString(L'x', Combo::kMaxItemLength + 1)); }},
      {"one item too many", [](OverfullCombo& c) { c.AddItems(Combo::kMaxItems + 1, L""); }},
      {"a prompt too long", [](OverfullCombo& c) { c.SetPromptUnbounded(CString(L'x', Combo::kMaxPromptLength + 1)); }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Both bars are reused by every case, so buttons of the case before must go or they would show
    // up in Commands().
    m_writer.RemoveAllButtons();
    m_reader.RemoveAllButtons();
    auto* combo = new OverfullCombo(kFind);
    combo->AddItem(L"Inbox");
    test.overfill(*combo);
    // An oversized combo does not fail the load. Command 102 follows it in the archive, so finding
    // 102 shows that reading went on at the right place.
    EXPECT_TRUE(RoundTrip(combo));
    EXPECT_EQ(m_reader.Commands(), (std::vector<int>{101, 102}));
  }
}

}  // namespace
