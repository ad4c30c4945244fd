/*
 * Drives a real CFilterCriteriaPage inside a wizard sheet and checks the strings and flags it
 * writes into the FilterCriteria it was built with. The tests turn rules on with DefineRules(),
 * fill the controls and call the page's handlers directly, then read criteria_ after
 * BuildCriteria() or OnWizardNext(). Date rules are also parsed back and run through the save's
 * matcher, so the page and the matcher must agree on the text format. Where a refusal is expected,
 * a MessageBoxHook answers the box and records it.
 */
#include <afxdlgs.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/export/CBroviOutlookHandler.h"
#include "app/shell/CFilterCriteriaPage.h"
#include "app/shell/tests/win32/FolderViewTestFrame.h"
#include "resources/app/SaveWizardResourceIds.h"
#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoPropertySheet.h"

namespace {

const wchar_t kBoxTitle[] = L"Tavrel VAVI Duvari";
const LCID kEnglishUs = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
const LCID kGerman = MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT);

struct Rule {
  UINT field;  // the field menu's item
  const wchar_t* condition;
  const wchar_t* value;
};

// criteria_ is declared before page_ and page_ before sheet_, so they are destroyed in the reverse
// order: the sheet, then the page it points to, then the criteria the page was given.
class FilterPage : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = FolderViewTestFrame::Open();
    ASSERT_NE(frame_, nullptr);
    page_ = std::make_unique<CFilterCriteriaPage>(criteria_);
    // The wizard style has to be set before the sheet's window is created.
    sheet_.m_psh.dwFlags |= PSH_WIZARD;
    sheet_.AddPage(page_.get());
    ASSERT_TRUE(sheet_.Create(frame_));
    // Pins the date format, so the expected strings do not depend on the machine's settings.
    page_->m_locale = kEnglishUs;
  }
  // The sheet's window goes before the frame that is its parent. Both checks are needed because
  // SetUp can stop halfway.
  void TearDown() override {
    if (sheet_.GetSafeHwnd() != nullptr) sheet_.DestroyWindow();
    if (frame_ != nullptr) frame_->Close();
  }

  void Click(int id) { page_->GetDlgItem(id)->SendMessage(BM_CLICK); }
  void DefineRules() { Click(IDC_FILTER_DEFINE_RULES); }
  // SelectString searches from the top and matches by prefix, so a condition must be spelled as
  // the page lists it, "Does'nt contain" included. OnAdd is called directly, whether or not the
  // Add button is enabled.
  void Add(const Rule& rule) {
    page_->ChooseField(rule.field);
    page_->m_wndCondition.SelectString(-1, rule.condition);
    page_->m_wndValue.SetWindowText(rule.value);
    page_->OnAdd();
  }
  void AddDates(SYSTEMTIME start, SYSTEMTIME end) {
    page_->ChooseField(ID_FILTER_FIELD_DATE);
    page_->m_wndDateFrom.SetTime(&start);
    page_->m_wndDateTo.SetTime(&end);
    page_->OnAdd();
  }
  int Rows() { return page_->m_wndRules.GetItemCount(); }

  FolderViewTestFrame* frame_ = nullptr;
  FilterCriteria criteria_;
  std::unique_ptr<CFilterCriteriaPage> page_;
  CDovoPropertySheet sheet_;
};

// The noon hour is there to be dropped: date rules are expected to read back as midnight of the
// day.
SYSTEMTIME Day(WORD year, WORD month, WORD day) {
  SYSTEMTIME time = {};
  time.wYear = year;
  time.wMonth = month;
  time.wDay = day;
  time.wHour = 12;
  return time;
}

// Rules of one field are alternatives; a separator follows every row but
// the last of the whole list, whatever its field.
TEST_F(FilterPage, RowsGiveTheCriteriaStringsOfTheirFields) {
  // In the first case the rows are From a, Subject b, From c. Rows one and two are each followed
  // by a separator and row three is not, so From gets a, separator, c, while Subject ends in a
  // separator although it has a single rule.
  const struct {
    std::vector<Rule> rules;
    const wchar_t* from;
    const wchar_t* to;
    const wchar_t* subject;
  } cases[] = {
      {{{ID_FILTER_FIELD_FROM, L"Contains", L"a"},
        {ID_FILTER_FIELD_SUBJECT, L"Contains", L"b"},
        {ID_FILTER_FIELD_FROM, L"Does'nt contain", L"c"}},
       L"<CONTAINS>a<CONTAINS><OR_CONDITION><DOESNT_CONTAINS>c<DOESNT_CONTAINS>",
       L"",
       L"<CONTAINS>b<CONTAINS><OR_CONDITION>"},
      {{{ID_FILTER_FIELD_TO, L"Does'nt contain", L"list@example.org"}},
       L"",
       L"<DOESNT_CONTAINS>list@example.org<DOESNT_CONTAINS>",
       L""},
      {{}, L"", L"", L""},
  };
  for (const auto& test : cases) {
    // Recreating the window gives each case an empty rule list; the row count below would
    // otherwise include the rows of the case before.
    sheet_.DestroyWindow();
    ASSERT_TRUE(sheet_.Create(frame_));
    DefineRules();
    for (const Rule& rule : test.rules) Add(rule);
    EXPECT_EQ(Rows(), static_cast<int>(test.rules.size()));
    page_->BuildCriteria();
    EXPECT_EQ(std::wstring(criteria_.fromRules), test.from);
    EXPECT_EQ(std::wstring(criteria_.toRules), test.to);
    EXPECT_EQ(std::wstring(criteria_.subjectRules), test.subject);
    EXPECT_EQ(std::wstring(criteria_.dateRules), L"");
    // The page keeps its own copy of the From string, which must match the one in the criteria.
    EXPECT_EQ(std::wstring(page_->m_strFromCriteria), test.from);
  }
}

// The criteria are written from the pickers' dates in the locale the save
// reads them back in: in any locale they read back as the days picked.
TEST_F(FilterPage, ADateRuleReadsBackAsTheDaysPickedInEveryLocale) {
  DefineRules();
  AddDates(Day(2020, 1, 2), Day(2020, 3, 4));
  ASSERT_EQ(Rows(), 1);
  EXPECT_EQ(std::wstring(page_->m_wndRules.GetItemText(0, 1)), L"In between");
  EXPECT_EQ(std::wstring(page_->m_wndRules.GetItemText(0, 2)), L"from    \"1/2/2020\"    to   \"3/4/2020\"");
  page_->BuildCriteria();
  EXPECT_EQ(std::wstring(criteria_.dateRules), L"1/2/2020<TO_CONDITION>3/4/2020");

  // The rule is not added again: changing m_locale and rebuilding must be enough to rewrite the
  // dates, although the row's text was made under the English locale.
  for (const LCID locale : {kEnglishUs, kGerman}) {
    page_->m_locale = locale;
    page_->BuildCriteria();
    const CString range = criteria_.dateRules;
    // Find gives -1 without the marker and 0 when the start date is empty; both are failures.
    const int to = range.Find(L"<TO_CONDITION>");
    ASSERT_GT(to, 0) << std::wstring(range);
    COleDateTime start;
    COleDateTime end;
    ASSERT_TRUE(start.ParseDateTime(range.Left(to), VAR_DATEVALUEONLY, locale)) << std::wstring(range);
    // 14 is the length of "<TO_CONDITION>". In "1/2/2020<TO_CONDITION>3/4/2020" the marker stands
    // at 8, so Mid(22) yields "3/4/2020".
    ASSERT_TRUE(end.ParseDateTime(range.Mid(to + 14), VAR_DATEVALUEONLY, locale)) << std::wstring(range);
    // Both dates have a day below 13, so a mix-up of day and month would still parse; only
    // comparing the values shows it, as 1 February instead of 2 January.
    EXPECT_EQ(start, COleDateTime(2020, 1, 2, 0, 0, 0)) << std::wstring(range);
    EXPECT_EQ(end, COleDateTime(2020, 3, 4, 0, 0, 0)) << std::wstring(range);
  }
}

// Under the user's own locale the save's matcher takes the days between
// the two dates, both included, and no other.
TEST_F(FilterPage, TheMatcherSelectsTheDaysOfADateRule) {
  page_->m_locale = LOCALE_USER_DEFAULT;
  DefineRules();
  AddDates(Day(2020, 1, 2), Day(2020, 3, 4));
  page_->BuildCriteria();
  CBroviOutlookHandler handler;
  // The edges are one hour before the first day, its midnight, the last minute of the end day and
  // the midnight after it. 3 April would be selected only if the end, 4 March, were read with day
  // and month swapped.
  const struct {
    COleDateTime date;
    int selected;
  } cases[] = {
      {COleDateTime(2020, 1, 1, 23, 0, 0), 0}, {COleDateTime(2020, 1, 2, 0, 0, 0), 1},
      {COleDateTime(2020, 2, 1, 8, 0, 0), 1},  {COleDateTime(2020, 3, 4, 23, 59, 0), 1},
      {COleDateTime(2020, 3, 5, 0, 0, 0), 0},  {COleDateTime(2020, 4, 3, 0, 0, 0), 0},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(handler.MatchFilterCriteria(criteria_, L"", L"", L"", L"", L"", test.date, 0), test.selected)
        << std::wstring(test.date.Format());
  }
}

TEST_F(FilterPage, AddRefusesAnEndBeforeTheStartADuplicateAndAnEmptyValue) {
  wintest::MessageBoxHook boxes(IDOK);
  ASSERT_TRUE(boxes.installed());
  DefineRules();
  AddDates(Day(2020, 3, 4), Day(2020, 1, 2));
  Add({ID_FILTER_FIELD_FROM, L"Contains", L"a"});
  Add({ID_FILTER_FIELD_FROM, L"Contains", L"a"});
  // The same value under another condition is not a duplicate, so this one is accepted without a
  // box.
  Add({ID_FILTER_FIELD_FROM, L"Does'nt contain", L"a"});
  Add({ID_FILTER_FIELD_SUBJECT, L"Contains", L""});

  // Of the five attempts the first "a" and its "Does'nt contain" twin are listed; the reversed
  // dates, the repeat and the empty value each bring one box, in that order.
  EXPECT_EQ(Rows(), 2);
  ASSERT_EQ(boxes.calls().size(), 3u);
  EXPECT_EQ(boxes.calls()[0].text, L"\"1/2/2020\" must be greater than or equal to from \"3/4/2020\".");
  EXPECT_EQ(boxes.calls()[1].text, L"This value is already added. Please put new value.");
  EXPECT_EQ(boxes.calls()[2].text, L"Please put a value.");
  for (const auto& call : boxes.calls()) {
    EXPECT_EQ(call.caption, kBoxTitle);
    EXPECT_EQ(call.type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
  }
}

// Next with rules wanted but none listed: only "Attachments" lets it go on.
TEST_F(FilterPage, NextWithoutRulesGoesOnOnlyForAttachments) {
  wintest::MessageBoxHook boxes(IDOK);
  ASSERT_TRUE(boxes.installed());
  DefineRules();
  // In MFC, -1 from OnWizardNext keeps the wizard on the page.
  EXPECT_EQ(page_->OnWizardNext(), -1);
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text, L"Please specify the filter value.");
  EXPECT_EQ(boxes.calls()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONQUESTION));
  // A refused Next leaves both flags at zero.
  EXPECT_EQ(criteria_.convertAll, 0);
  EXPECT_EQ(criteria_.attachmentsOnly, 0);

  page_->m_wndAttachments.SetCheck(BST_CHECKED);
  EXPECT_NE(page_->OnWizardNext(), -1);
  EXPECT_EQ(criteria_.attachmentsOnly, 1);
  EXPECT_EQ(boxes.calls().size(), 1u);
}

TEST_F(FilterPage, NextRefusesAValueNotAddedAndRemoveNeedsASelection) {
  wintest::MessageBoxHook boxes(IDOK);
  DefineRules();
  // With no rows at all, Remove gives a different message from the one for rows without a
  // selection, which the second call meets.
  page_->OnRemove();
  Add({ID_FILTER_FIELD_TO, L"Contains", L"x"});
  // Text typed but not added must hold Next back even though the list already has a rule.
  page_->m_wndValue.SetWindowText(L"typed");
  EXPECT_EQ(page_->OnWizardNext(), -1);
  page_->OnRemove();
  // With a row selected, Remove takes it out silently, so the count of boxes stays at three.
  page_->m_wndRules.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  page_->OnRemove();
  EXPECT_EQ(Rows(), 0);
  ASSERT_EQ(boxes.calls().size(), 3u);
  EXPECT_EQ(boxes.calls()[0].text, L"No filter criteria added to the list.");
  EXPECT_EQ(boxes.calls()[1].text, L"Please add the specified value.");
  EXPECT_EQ(boxes.calls()[2].text, L"No item has been selected.");
}

// "Convert all items" still writes the strings: all empty once the rules are gone.
TEST_F(FilterPage, ConvertAllRebuildsEveryStringAndTurnsTheRulesOff) {
  // Leftovers from an earlier pass through the page. No date rule is added here, so the old date
  // string disappears only if the rebuild also writes the fields that have no rows.
  criteria_.fromRules = L"<CONTAINS>old<CONTAINS>";
  criteria_.dateRules = L"1/1/2000<TO_CONDITION>1/2/2000";
  DefineRules();
  Add({ID_FILTER_FIELD_FROM, L"Contains", L"a"});
  EXPECT_EQ(page_->RulesMode, 1);
  page_->m_wndRules.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  page_->OnRemove();
  Click(IDC_FILTER_CONVERT_ALL);
  EXPECT_EQ(page_->RulesMode, 0);
  EXPECT_FALSE(page_->m_wndAdd.IsWindowEnabled());
  EXPECT_NE(page_->OnWizardNext(), -1);
  EXPECT_EQ(criteria_.convertAll, 1);
  EXPECT_TRUE(criteria_.fromRules.IsEmpty());
  EXPECT_TRUE(criteria_.dateRules.IsEmpty());
}

// The field button drops the field menu; the choice sets the label and
// the controls that take the value.
TEST_F(FilterPage, TheFieldMenuChoosesTheFieldAndItsValueControls) {
  DefineRules();
  // Date comes first so that the text fields after it also prove that the date pickers are hidden
  // again.
  const struct {
    UINT item;
    const wchar_t* field;
    const wchar_t* label;
    bool dates;
  } cases[] = {
      {ID_FILTER_FIELD_DATE, L"Date", L" Date:   from", true},
      {ID_FILTER_FIELD_SUBJECT, L"Subject", L"    Subject:", false},
      {ID_FILTER_FIELD_TO, L"To", L"          To:", false},
  };
  for (const auto& test : cases) {
    // The driver must exist before the key is sent: the menu runs its own message loop, and
    // SendMessage does not return until something has been chosen.
    wintest::ModalDriver driver(wintest::ModalDriver::Awaited::menu, wintest::ModalDriver::pickMenuCommand(test.item));
    page_->m_wndFieldButton.SendMessage(WM_KEYDOWN, VK_DOWN);
    EXPECT_TRUE(driver.ran());
    EXPECT_EQ(std::wstring(page_->m_strField), test.field);
    CString label;
    page_->GetDlgItemText(IDC_FILTER_FIELD_LABEL, label);
    EXPECT_EQ(std::wstring(label), test.label);
    // IsWindowVisible also needs the parent windows to be shown, so the sheet must be visible for
    // this to hold. Comparing with FALSE turns the BOOL into a bool that can be matched with the
    // table.
    EXPECT_EQ(page_->m_wndDateFrom.IsWindowVisible() != FALSE, test.dates) << test.field;
    EXPECT_EQ(page_->m_wndValue.IsWindowVisible() != FALSE, !test.dates) << test.field;
    EXPECT_TRUE(page_->m_wndAdd.IsWindowEnabled());
  }
}

TEST_F(FilterPage, ScreenshotWithRules) {
  DefineRules();
  Add({ID_FILTER_FIELD_FROM, L"Contains", L"anna@example.org"});
  Add({ID_FILTER_FIELD_SUBJECT, L"Does'nt contain", L"newsletter"});
  AddDates(Day(2020, 1, 2), Day(2020, 3, 4));
  // Shown without activation, so taking the picture does not steal the focus.
  sheet_.ShowWindow(SW_SHOWNOACTIVATE);
  EXPECT_TRUE(wintest::savePng(wintest::captureWindow(sheet_.m_hWnd), TEST_OUTPUT_DIR "/filter-page.png"));
}

}  // namespace
