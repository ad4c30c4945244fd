// A saved tasks pane, colour bar or colour button record is taken whole or
// not at all: cut at any length, the object keeps every part of its state,
// its bar's alignment and the visibility it would restore among them.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "testing/win32/ui/ArchivedObject.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "ui/docking/CDovoTasksPane.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/pickers/CDovoColorBar.h"
#include "ui/pickers/CDovoColorMenuButton.h"

namespace {

using wintest::ArchiveBytes;

// The base bar's record starts with the alignment, then the visibility.
constexpr size_t kVisibleAt = 4;

std::wstring BarState(const CDovoBaseControlBar& bar) {
  return L"style " + std::to_wstring(bar.m_dwBarStyle) + L", restores visible " +
         std::to_wstring(bar.GetRestoredVisible());
}

std::wstring ColorsOf(const CArray<COLORREF, COLORREF>& colors) {
  std::wstring text;
  for (INT_PTR i = 0; i < colors.GetSize(); ++i) text += L" " + std::to_wstring(colors[i]);
  return text;
}

// An object of one kind: made as a reader finds it, or as the writer of the
// record; and everything of it a record could change.
struct RecordKind {
  const char* name;
  std::function<std::unique_ptr<CObject>(bool writer)> make;
  std::function<std::wstring(CObject&)> state;
  bool barRecord;
};

std::unique_ptr<CObject> MakeTasksPane(bool writer) {
  auto pane = std::make_unique<CDovoTasksPane>();
  pane->m_dwBarStyle = writer ? CBRS_ALIGN_LEFT : CBRS_ALIGN_TOP;
  if (writer) {
    pane->SetVertMargin(7);
    pane->SetCaption(L"Written");
    // The docking part of the record, taken first, holds another place.
    pane->m_recentDockInfo.m_rectRecentFloatingRect = CRect(200, 210, 400, 410);
  }
  return pane;
}

std::wstring TasksPaneState(CObject& object) {
  auto& pane = static_cast<CDovoTasksPane&>(object);
  return BarState(pane) + L", margin " + std::to_wstring(pane.GetVertMargin()) + L", caption " +
         static_cast<LPCWSTR>(pane.GetCaption()) + L", floating " +
         std::to_wstring(pane.m_recentDockInfo.m_rectRecentFloatingRect.left);
}

std::unique_ptr<CObject> MakeColorBar(bool writer) {
  CArray<COLORREF, COLORREF> colors;
  colors.Add(RGB(255, 0, 0));
  if (writer) colors.Add(RGB(0, 0, 255));
  const CList<COLORREF, COLORREF> none;
  auto bar = std::make_unique<CDovoColorBar>(colors, RGB(1, 2, 3), writer ? L"Auto" : L"Before", L"More", L"Doc", none,
                                             writer ? 3 : 2, 2, 1, RGB(4, 5, 6), writer ? 77 : 5);
  bar->m_dwBarStyle = writer ? CBRS_ALIGN_LEFT : CBRS_ALIGN_TOP;
  return bar;
}

std::wstring ColorBarState(CObject& object) {
  auto& bar = static_cast<CDovoColorBar&>(object);
  return BarState(bar) + L", columns " + std::to_wstring(bar.GetColumns()) + L", command " +
         std::to_wstring(bar.GetCommandID()) + L", automatic " + static_cast<LPCWSTR>(bar.GetAutomaticLabel()) +
         L", buttons " + std::to_wstring(bar.GetCount()) + L", colours" + ColorsOf(bar.GetColors());
}

std::unique_ptr<CObject> MakeColorButton(bool writer) {
  auto button = std::make_unique<CDovoColorMenuButton>(writer ? 0x9100 : 0x9200, 0, writer ? L"Written" : L"Before");
  button->m_nStyle = writer ? TBBS_CHECKBOX : TBBS_BUTTON;
  button->EnableAutomaticButton(writer ? L"Auto" : L"Before", RGB(9, 8, 7));
  return button;
}

std::wstring ColorButtonState(CObject& object) {
  auto& button = static_cast<CDovoColorMenuButton&>(object);
  return L"id " + std::to_wstring(button.m_nID) + L", style " + std::to_wstring(button.m_nStyle) + L", text " +
         static_cast<LPCWSTR>(button.m_strText) + L", automatic " + static_cast<LPCWSTR>(button.GetAutomaticLabel()) +
         L", colours" + ColorsOf(button.GetColors());
}

TEST(SavedRecordCutTest, ARecordCutAtAnyLengthChangesNothing) {
  SandboxedApplication application;
  application.m_workspace->m_savedVersionMajor = CDovoWorkspace::kVersionMajor;
  application.m_workspace->m_savedVersionMinor = CDovoWorkspace::kVersionMinor;
  CDovoGlyphImages::Initialize();
  const RecordKind kinds[] = {
      {"tasks pane", MakeTasksPane, TasksPaneState, true},
      {"colour bar", MakeColorBar, ColorBarState, true},
      {"colour button", MakeColorButton, ColorButtonState, false},
  };
  for (const RecordKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    std::unique_ptr<CObject> writer = kind.make(true);
    ArchiveBytes whole = wintest::Store(*writer);
    // A windowless bar stores itself hidden: the record says shown.
    if (kind.barRecord) whole[kVisibleAt] = 1;
    {
      std::unique_ptr<CObject> reader = kind.make(false);
      const std::wstring before = kind.state(*reader);
      CMemFile file(whole.data(), static_cast<UINT>(whole.size()));
      CArchive in(&file, CArchive::load);
      reader->Serialize(in);
      ASSERT_NE(kind.state(*reader), before) << "the whole record is taken";
    }
    for (size_t length = 0; length < whole.size(); ++length) {
      SCOPED_TRACE(testing::Message() << "cut at " << length << " of " << whole.size());
      std::unique_ptr<CObject> reader = kind.make(false);
      const std::wstring before = kind.state(*reader);
      try {
        CMemFile file(whole.data(), static_cast<UINT>(length));
        CArchive in(&file, CArchive::load);
        reader->Serialize(in);
      } catch (CException* error) {
        error->Delete();
      }
      EXPECT_EQ(kind.state(*reader), before);
    }
  }
}

}  // namespace
