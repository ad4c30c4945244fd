// A floating frame's layout of its bar, its registry state and taking its
// bar in again after a layout loaded.
#include <gtest/gtest.h>

#include "ui/docking/DovoDockLayoutRestore.h"
#include "ui/docking/tests/MiniFrameTestSupport.h"
#include "ui/docking/tests/SerializedRecord.h"

namespace {

using docktest::Bytes;
using docktest::MiniFrameTest;
using docktest::Store;
using Frame = CDovoMiniFrameWnd;

// Checks how a frame and its bar agree on a size, and how a frame is rebuilt from a saved record.
// The rebuilding runs in steps: RecordOf describes a live frame, DovoMakeMiniFrame creates a
// window from that record, and SetDockState then looks for the bar with the stored id. Posted
// messages are pumped before the tests ask which windows are left. Frames delete themselves with
// their windows, so their survival is checked through window handles.
CRect ClientOf(const CWnd& window) {
  CRect rect;
  window.GetClientRect(rect);
  return rect;
}

CRect WorkArea() {
  CRect work;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

// Runs until the thread's queue is empty, for all its windows, so that work a frame has posted is
// done before its result is checked.
void PumpPosted() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
}

TEST_F(MiniFrameTest, AFixedBarSitsAtTheClientOriginAndTheClientGrowsToTheBarsLeastSize) {
  Frame* frame = FloatPane(CRect(100, 100, 400, 300));
  // Puts the bar off the origin first, so that the layout has something to correct.
  m_pane->SetWindowPos(nullptr, 7, 9, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  frame->RecalcLayout();
  CRect bar;
  m_pane->GetWindowRect(bar);
  frame->ScreenToClient(bar);
  EXPECT_EQ(bar, CRect(0, 0, 120, 60)) << "the frame fits the bar, not the bar the frame";

  // Too low for the bar's 60 pixels: the frame takes the bar's size.
  frame->SetWindowPos(nullptr, 0, 0, 300, 40 + frame->GetCaptionHeight(), SWP_NOMOVE | SWP_NOZORDER);
  // Both directions are fitted: the width drops from about 300 to 120, though only the height was
  // too small.
  EXPECT_EQ(ClientOf(*frame).Size(), CSize(120, 60));
  frame->DestroyWindow();
}

TEST_F(MiniFrameTest, AFloatingToolbarFrameTakesTheRowsTheToolbarLastFloatedWith) {
  Frame* frame = FloatToolBar(CRect(100, 100, 500, 200));
  const UINT ids[] = {10, 11, 12, 13};
  ASSERT_TRUE(m_toolBar->SetButtons(ids, 4));
  // The dynamic style lets the toolbar wrap its buttons into rows.
  m_toolBar->SetBarStyle(m_toolBar->GetBarStyle() | CBRS_SIZE_DYNAMIC);
  // Measured as a docked single row, which gives the width and height that the wrapped layout is
  // compared with.
  const CSize oneRow = m_toolBar->CalcLayout(LM_HORZ | LM_HORZDOCK);
  // Room for two of the four buttons a row.
  m_toolBar->m_nMRUWidth = oneRow.cx / 2;
  frame->SizeToContent();
  const CSize client = ClientOf(*frame).Size();
  EXPECT_LT(client.cx, oneRow.cx);
  EXPECT_GT(client.cy, oneRow.cy) << "the buttons wrap as they did while floating";
  frame->DestroyWindow();
}

TEST_F(MiniFrameTest, SavingTheStateRestoresAMaximizedFrameFirst) {
  manager().m_bMaximizeFloatingBars = TRUE;
  auto* frame = new Frame;
  frame->m_bToolBarHost = FALSE;
  ASSERT_TRUE(frame->Create(L"", WS_VISIBLE, CRect(100, 100, 300, 250), m_frame));
  frame->SetCaptionButtons(Frame::kButtonMaximize);
  frame->Maximize();
  ASSERT_TRUE(frame->IsMaximized());
  // Saving succeeds without a bar, and the frame is restored all the same, which the next checks
  // show.
  EXPECT_TRUE(frame->SaveState(L"MiniFrameStateTest", 1)) << "nothing to save without a bar";
  EXPECT_FALSE(frame->IsMaximized());
  CRect window;
  frame->GetWindowRect(window);
  EXPECT_EQ(window, CRect(100, 100, 300, 250));
  frame->DestroyWindow();
}

// A frame's record as a saved layout reads it.
DovoMiniFrameRecord RecordOf(const Frame& frame, int barId) {
  // The bar id comes from the caller and not from the frame, so a record can name a bar that does
  // not exist.
  DovoMiniFrameRecord record;
  record.frameClass = RUNTIME_CLASS(CDovoMiniFrameWnd);
  record.style = frame.GetStyle();
  frame.GetWindowRect(&record.rect);
  record.visible = frame.IsWindowVisible();
  record.barId = barId;
  record.buttonFlags = frame.m_dwButtonFlags;
  record.pinned = frame.m_bPinned;
  return record;
}

TEST_F(MiniFrameTest, ALoadedFrameTakesInTheBarItsRecordNamesOrGoes) {
  const struct {
    const char* name;
    int barId;
    bool takesBar;
  } cases[] = {{"the bar's id", 202, true}, {"no bar has the id", 999, false}, {"no id", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Frame* source = FloatPane(CRect(100, 100, 300, 250));
    // Gives the record a button flag that the loaded frame can be seen to have taken over.
    source->SetCaptionButtons(Frame::kButtonClose);
    // Kept as a handle because the frame object is gone once its window is, and the pointer could
    // not be asked then.
    const HWND sourceWindow = source->GetSafeHwnd();

    DovoMadeLayoutWindows made;
    Frame* loaded = DovoMakeMiniFrame(RecordOf(*source, c.barId), manager(), made);
    ASSERT_NE(loaded, nullptr);
    const HWND loadedWindow = loaded->GetSafeHwnd();
    EXPECT_EQ(loaded->m_hDockSite, m_frame->GetSafeHwnd());
    // With id 202 the pane moves to the loaded frame and the source, now empty, goes. With 999 or
    // 0 nothing is found, so the loaded frame goes and the source keeps its pane.
    loaded->SetDockState(&manager());
    PumpPosted();

    // IsWindow returns a BOOL, and the comparison turns it into a bool that matches the table.
    EXPECT_EQ(::IsWindow(loadedWindow) != FALSE, c.takesBar);
    EXPECT_EQ(::IsWindow(sourceWindow) == FALSE, c.takesBar) << "the emptied frame goes";
    if (c.takesBar) {
      EXPECT_EQ(m_pane->GetParent(), loaded);
      EXPECT_EQ(loaded->GetControlBar(), m_pane.get());
      EXPECT_NE(loaded->FindButton(Frame::kHitClose), nullptr) << "the stored buttons";
      EXPECT_EQ(ClientOf(*loaded).Size(), CSize(120, 60)) << "fitted to the bar";
      loaded->DestroyWindow();
    } else {
      EXPECT_EQ(m_pane->GetParent(), source);
      source->DestroyWindow();
    }
  }
}

TEST_F(MiniFrameTest, AFrameStoredOffEveryScreenComesBackOnItAndStaysHidden) {
  const CRect work = WorkArea();
  Frame* source = FloatPane(CRect(100, 100, 300, 250));
  source->ShowWindow(SW_HIDE);
  // Taken while the frame is hidden and still has its window, so the record says not visible.
  DovoMiniFrameRecord record = RecordOf(*source, 202);
  source->DestroyWindow();
  // Lies wholly past the lower right corner of the work area but is still 200 by 150, the size
  // expected back.
  record.rect = CRect(work.right + 500, work.bottom + 500, work.right + 700, work.bottom + 650);

  DovoMadeLayoutWindows made;
  Frame* loaded = DovoMakeMiniFrame(record, manager(), made);
  ASSERT_NE(loaded, nullptr);
  CRect window;
  loaded->GetWindowRect(window);
  CRect common;
  EXPECT_TRUE(common.IntersectRect(window, work)) << "on the screen again";
  EXPECT_EQ(window.Size(), CSize(200, 150));
  EXPECT_FALSE(loaded->IsWindowVisible());
  // SetDockState has not run, so the frame still only remembers the id of the bar it is to take
  // in.
  EXPECT_EQ(loaded->m_nLoadedBarID, 202u);
  const HWND loadedWindow = loaded->GetSafeHwnd();
  made.DestroyAll();
  EXPECT_FALSE(::IsWindow(loadedWindow)) << "what was made goes again";
}

// Only the layout reader reads a frame's record.
TEST_F(MiniFrameTest, AFrameRefusesToReadItsRecord) {
  Frame* source = FloatPane(CRect(100, 100, 300, 250));
  const Bytes record = Store(*source);
  // A frame on the stack works here because it never gets a window, whose end would delete the
  // object.
  Frame reader;
  // CMemFile takes a pointer to writable bytes, but a loading archive only reads them.
  CMemFile file(const_cast<BYTE*>(record.data()), static_cast<UINT>(record.size()));
  CArchive ar(&file, CArchive::load);
  bool refused = false;
  try {
    reader.Serialize(ar);
  } catch (CNotSupportedException* error) {
    // MFC throws this exception as a pointer, and the handler that ends it has to delete it.
    error->Delete();
    refused = true;
  }
  EXPECT_TRUE(refused);
  EXPECT_EQ(reader.GetSafeHwnd(), nullptr);
  source->DestroyWindow();
}

}  // namespace
