/*
 * Checks that the ribbon's command UI object acts on an element only when an update changes
 * something. A test points m_pUpdated at an element that counts its notifications and redraws,
 * calls Enable, SetCheck, SetRadio or SetText, and compares the state and the counts. A repeated
 * value must cost nothing; a new one must cost one redraw.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>

#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonCmdUI.h"

namespace {

// Keeps what the command UI told it and how often it was redrawn.
class UpdatedElement : public CDovoBaseRibbonElement {
 public:
  // Counts without calling the base class, so the changed state a test later reads was not set by
  // this handler.
  void OnEnable(BOOL /*bEnable*/) override { ++m_told; }
  void OnCheck(BOOL /*bCheck*/) override { ++m_told; }
  void Redraw() override { ++m_redraws; }

  int m_told = 0;
  int m_redraws = 0;
};

// The starting state, one update, and the state and counts expected after it. A new text is
// redrawn but not told, giving 0 and 1. Text is compared with regard to case, so UNDO over Undo is
// a change.
struct UpdateCase {
  const char* name;
  BOOL disabled, checked;
  LPCTSTR text;
  std::function<void(CDovoRibbonCmdUI&)> update;
  BOOL disabledAfter, checkedAfter;
  LPCTSTR textAfter;
  int told, redraws;
};

TEST(RibbonCmdUITest, AnUnchangedStateIsLeftAloneAndAChangedOneIsToldAndRedrawn) {
  const UpdateCase cases[] = {
      {"enable an enabled one", FALSE, FALSE, L"Paste", [](CDovoRibbonCmdUI& ui) { ui.Enable(TRUE); }, FALSE, FALSE,
       L"Paste", 0, 0},
      {"disable a disabled one", TRUE, FALSE, L"Paste", [](CDovoRibbonCmdUI& ui) { ui.Enable(FALSE); }, TRUE, FALSE,
       L"Paste", 0, 0},
      {"disable an enabled one", FALSE, FALSE, L"Paste", [](CDovoRibbonCmdUI& ui) { ui.Enable(FALSE); }, TRUE, FALSE,
       L"Paste", 1, 1},
      {"check a checked one", FALSE, TRUE, L"Bold", [](CDovoRibbonCmdUI& ui) { ui.SetCheck(1); }, FALSE, TRUE, L"Bold",
       0, 0},
      {"uncheck a checked one", FALSE, TRUE, L"Bold", [](CDovoRibbonCmdUI& ui) { ui.SetCheck(0); }, FALSE, FALSE,
       L"Bold", 1, 1},
      {"mark a marked one", FALSE, TRUE, L"Left", [](CDovoRibbonCmdUI& ui) { ui.SetRadio(TRUE); }, FALSE, TRUE, L"Left",
       0, 0},
      {"the same text", FALSE, FALSE, L"Undo", [](CDovoRibbonCmdUI& ui) { ui.SetText(L"Undo"); }, FALSE, FALSE, L"Undo",
       0, 0},
      {"the text in other case", FALSE, FALSE, L"Undo", [](CDovoRibbonCmdUI& ui) { ui.SetText(L"UNDO"); }, FALSE, FALSE,
       L"UNDO", 0, 1},
  };
  for (const UpdateCase& c : cases) {
    SCOPED_TRACE(c.name);
    UpdatedElement element;
    // A redraw caused by this setup would be counted too, so the rows expecting 0 also rely on it
    // causing none.
    element.SetText(c.text);
    element.m_bIsDisabled = c.disabled;
    element.m_bIsChecked = c.checked;
    CDovoRibbonCmdUI ui;
    ui.m_pUpdated = &element;
    c.update(ui);
    EXPECT_EQ(c.disabledAfter, element.IsDisabled());
    EXPECT_EQ(c.checkedAfter, element.IsChecked());
    EXPECT_EQ(CString(c.textAfter), element.GetText());
    EXPECT_EQ(c.told, element.m_told);
    EXPECT_EQ(c.redraws, element.m_redraws);
  }
}

TEST(RibbonCmdUITest, MarkingSetsTheRadioFlagAndAPlainCheckKeepsIt) {
  UpdatedElement element;
  CDovoRibbonCmdUI ui;
  ui.m_pUpdated = &element;
  ui.SetRadio(TRUE);
  EXPECT_TRUE(element.IsChecked());
  ui.SetCheck(0);
  EXPECT_FALSE(element.IsChecked());
  // Unchecking clears the check but leaves the radio flag that SetRadio turned on.
  EXPECT_TRUE(element.m_bIsRadio);
}

}  // namespace
