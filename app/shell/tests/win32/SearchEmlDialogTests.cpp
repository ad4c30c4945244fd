#include <afxwin.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include "app/shell/CSearchEmlContainingFolder.h"
#include "resources/app/DialogResourceIds.h"

namespace {

// Control, and whether it is enabled while a search runs, after one that
// found folders, and after one that found none.
const struct {
  int id;
  const char* name;
  bool running;
  bool foundSome;
  bool foundNone;
} kControls[] = {
    {IDC_SEARCH_EML_SEARCH, "Search", false, true, true},
    {IDOK, "OK", false, true, true},
    {IDC_SEARCH_EML_PATH, "path", false, true, true},
    {IDC_SEARCH_EML_BROWSE, "Browse", false, true, true},
    {IDCANCEL, "Cancel", false, true, true},
    {IDC_SEARCH_EML_CHECK_ALL, "Check All", false, true, false},
    {IDC_SEARCH_EML_UNCHECK_ALL, "Uncheck All", false, true, false},
    {IDC_SEARCH_EML_STOP, "Stop", true, false, false},
    {IDC_SEARCH_EML_RESULTS, "results", false, true, true},
};

class SearchEmlDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dialog_.Create(IDD_SEARCH_EML_FOLDER, nullptr));
    LVCOLUMNW column = {};
    column.mask = LVCF_WIDTH;
    column.cx = 300;
    dialog_.SendDlgItemMessage(IDC_SEARCH_EML_RESULTS, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
  }
  void TearDown() override { dialog_.DestroyWindow(); }

  void AddResult(const wchar_t* folder) {
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.pszText = const_cast<wchar_t*>(folder);
    dialog_.SendDlgItemMessage(IDC_SEARCH_EML_RESULTS, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  }
  LRESULT Results() { return dialog_.SendDlgItemMessage(IDC_SEARCH_EML_RESULTS, LVM_GETITEMCOUNT); }
  bool Enabled(int id) { return dialog_.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  bool Visible(int id) { return (dialog_.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }

  CSearchEmlContainingFolder dialog_{nullptr};
};

// A new search starts from an empty list, with only Stop to press.
TEST_F(SearchEmlDialog, ARunningSearchOffersOnlyStopOverAnEmptyList) {
  AddResult(L"C:\\mail\\old result");
  dialog_.ShowSearchRunning();
  EXPECT_EQ(Results(), 0);
  for (const auto& control : kControls) EXPECT_EQ(Enabled(control.id), control.running) << control.name;
  EXPECT_TRUE(Visible(IDC_SEARCH_EML_WAIT_TEXT));
}

TEST_F(SearchEmlDialog, AnEndedSearchOffersTheTicksOnlyOverResults) {
  for (const bool found : {true, false}) {
    dialog_.ShowSearchRunning();
    dialog_.GetDlgItem(IDC_PROGRESS_BAR)->ShowWindow(SW_SHOW);
    if (found) AddResult(L"C:\\mail\\Sent");
    EXPECT_EQ(dialog_.ShowSearchEnded(), found);
    for (const auto& control : kControls) {
      EXPECT_EQ(Enabled(control.id), found ? control.foundSome : control.foundNone) << control.name << " " << found;
    }
    EXPECT_FALSE(Visible(IDC_SEARCH_EML_WAIT_TEXT)) << found;
    EXPECT_FALSE(Visible(IDC_PROGRESS_BAR)) << found;
  }
}

}  // namespace
