/*
 * Checks three pieces of MFC command routing against live windows: how UpdateDialogControls
 * enables and checks buttons, whose accelerator table a frame reports, and how a floating dock
 * frame is built. The button and dock frame tests run one create, check and destroy cycle per
 * table row, so no window state passes from one row to the next. The accelerator test keeps one
 * frame and view and swaps the table held by the document between rows.
 */
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UINT kApply = 4001;
constexpr UINT kRemove = 4002;
constexpr UINT kUnhandled = 4003;
constexpr UINT kFlag = 4004;

// Handles one of its buttons and checks another through update handlers.
class Panel : public CWnd {
 protected:
  // Empty because it is never run: its message map entry alone tells UpdateDialogControls that
  // kApply has a handler and may stay enabled.
  afx_msg void OnApply() {}
  afx_msg void OnUpdateRemove(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
  afx_msg void OnUpdateFlag(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
  DECLARE_MESSAGE_MAP()
};

// kApply has a command handler and no update handler, kRemove and kFlag the reverse, and
// kUnhandled has neither.
BEGIN_MESSAGE_MAP(Panel, CWnd)
ON_COMMAND(kApply, OnApply)
ON_UPDATE_COMMAND_UI(kRemove, OnUpdateRemove)
ON_UPDATE_COMMAND_UI(kFlag, OnUpdateFlag)
END_MESSAGE_MAP()

TEST(UpdateDialogControls, ControlsFollowTheirHandlers) {
  Panel panel;
  ASSERT_TRUE(panel.CreateEx(0, nullptr, _T("panel"), WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
  // With disable TRUE, a push button without a handler is greyed: kUnhandled ends up disabled. The
  // same id as an automatic check box stays enabled, since MFC exempts check boxes from this rule.
  // kRemove is disabled even with disable FALSE, because its own update handler says so.
  const struct {
    UINT id;
    DWORD style;
    BOOL disable;
    bool enabled;
    UINT check;
  } cases[] = {
      {kApply, BS_PUSHBUTTON, TRUE, true, BST_UNCHECKED},       {kRemove, BS_PUSHBUTTON, FALSE, false, BST_UNCHECKED},
      {kUnhandled, BS_PUSHBUTTON, TRUE, false, BST_UNCHECKED},  {kUnhandled, BS_PUSHBUTTON, FALSE, true, BST_UNCHECKED},
      {kUnhandled, BS_AUTOCHECKBOX, TRUE, true, BST_UNCHECKED}, {kFlag, BS_AUTOCHECKBOX, TRUE, true, BST_CHECKED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " style " << c.style << " disable " << c.disable);
    CButton button;
    ASSERT_TRUE(button.Create(_T("b"), WS_CHILD | WS_VISIBLE | c.style, CRect(0, 0, 60, 20), &panel, c.id));
    panel.UpdateDialogControls(&panel, c.disable);
    EXPECT_EQ(button.IsWindowEnabled() != FALSE, c.enabled);
    EXPECT_EQ(static_cast<UINT>(button.GetCheck()), c.check);
    // Leaves the panel without children, so the next update walks over one button only.
    button.DestroyWindow();
  }
  panel.DestroyWindow();
}

// A document with accelerators of its own.
class AcceleratedDocument : public CDocument {
 public:
  // Null means the document has no table, and the frame falls back to its own.
  HACCEL m_hAccel = nullptr;
  HACCEL GetDefaultAccelerator() override { return m_hAccel; }
};

class DocumentView : public CView {
 public:
  // Sets the pointer directly, without AddView, so the document does not list this view.
  void Show(CDocument* pDocument) { m_pDocument = pDocument; }

 protected:
  void OnDraw(CDC*) override {}
};

TEST(DefaultAccelerator, TheActiveDocumentsOwnComesBeforeTheFrames) {
  ACCEL frameKeys[] = {{FVIRTKEY, VK_F5, 100}};
  ACCEL documentKeys[] = {{FVIRTKEY, VK_F6, 200}};
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, _T("Frame")));
  frame->m_hAccelTable = ::CreateAcceleratorTable(frameKeys, 1);
  EXPECT_EQ(frame->GetDefaultAccelerator(), frame->m_hAccelTable) << "no view, no document";

  auto* view = new DocumentView;
  ASSERT_TRUE(view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 10, 10), frame, AFX_IDW_PANE_FIRST));
  AcceleratedDocument document;
  view->Show(&document);
  frame->SetActiveView(view, FALSE);
  // A null expected value means that the document's own table should win, as its handle is not
  // known until the row is built.
  const struct {
    HACCEL documentTable;
    HACCEL expected;
  } cases[] = {
      {nullptr, frame->m_hAccelTable},
      {::CreateAcceleratorTable(documentKeys, 1), nullptr},
  };
  for (const auto& c : cases) {
    document.m_hAccel = c.documentTable;
    EXPECT_EQ(frame->GetDefaultAccelerator(), c.expected != nullptr ? c.expected : c.documentTable);
  }
  ::DestroyAcceleratorTable(document.m_hAccel);
  // Detached first, because a dying CView asks its document to remove it, and this document never
  // listed it.
  view->Show(nullptr);
  frame->DestroyWindow();
}

TEST(MiniDockFrame, IsASyncedPaletteOwnedByTheFrameWithAFloatingDockBar) {
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, _T("Frame")));
  const struct {
    DWORD barStyle;
    DWORD frameStyle;
  } cases[] = {
      {CBRS_ALIGN_TOP, MFS_MOVEFRAME | MFS_4THICKFRAME},
      {CBRS_ALIGN_TOP | CBRS_SIZE_DYNAMIC, MFS_THICKFRAME},
  };
  for (const auto& c : cases) {
    auto* palette = static_cast<CMiniDockFrameWnd*>(RUNTIME_CLASS(CMiniDockFrameWnd)->CreateObject());
    ASSERT_NE(palette, nullptr);
    ASSERT_TRUE(palette->Create(frame, c.barStyle));
    EXPECT_TRUE(palette->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd)));
    EXPECT_TRUE(palette->IsFrameWnd());
    EXPECT_FALSE(palette->m_wndDockBar.IsFrameWnd());
    EXPECT_EQ(::GetWindow(palette->m_hWnd, GW_OWNER), frame->m_hWnd);
    EXPECT_NE(palette->GetStyle() & MFS_SYNCACTIVE, 0u);
    // The mask keeps just the three border styles, so the comparison also proves that the unwanted
    // ones are absent.
    EXPECT_EQ(palette->GetStyle() & (MFS_MOVEFRAME | MFS_4THICKFRAME | MFS_THICKFRAME), c.frameStyle);
    EXPECT_EQ(palette->m_wndDockBar.GetDlgCtrlID(), AFX_IDW_DOCKBAR_FLOAT);
    EXPECT_EQ(palette->m_wndDockBar.GetParent(), palette);
    EXPECT_EQ(palette->GetTopLevelFrame(), frame) << "the frame above a floating palette is its owner";
    // The palette is deleted along with its window, so the pointer is dead after this call.
    palette->DestroyWindow();
  }
  frame->DestroyWindow();
}

}  // namespace
