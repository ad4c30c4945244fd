/*
 * Gathers independent checks of small library members: posting a quit message, flood fills,
 * enabling scroll bars, the OLE message filter, interface parts and rectangle conversion in
 * mirrored windows. Each test builds its own windows or objects and shares no state through
 * globals of this code. Two helper classes serve them: a window with a separate vertical bar, and
 * a command target that exposes IPersist through a nested interface part.
 */
#include <afxole.h>
#include <afxwin.h>
#include <gtest/gtest.h>

namespace {

TEST(SmallMembers, PostingQuitEndsTheLoopWithTheCode) {
  AfxPostQuitMessage(17);
  MSG message = {};
  // Removing the message matters as much as finding it: a quit left in the queue would end the
  // next message loop on this thread.
  ASSERT_TRUE(::PeekMessage(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(message.wParam, 17u);
}

// A ring of one colour around a hole of another: a border fill stops at
// the ring, a surface fill covers only the colour it starts on.
TEST(SmallMembers, FloodFillsStopWhereTheyShould) {
  const COLORREF kPaper = RGB(255, 255, 255);
  const COLORREF kRing = RGB(0, 0, 255);
  const COLORREF kInk = RGB(200, 0, 0);
  const struct {
    const char* name;
    bool border;
    COLORREF outside;
  } cases[] = {{"border", true, kPaper}, {"surface", false, kPaper}};
  for (const auto& test : cases) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    // The bitmap is made to match the screen, because a new memory device context holds a
    // monochrome bitmap and one made to match that could not show the colours.
    CClientDC screen(nullptr);
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 40, 40));
    CBitmap* previous = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 40, 40, kPaper);
    CBrush ring(kRing);
    // The frame is one pixel wide, so the ring lies on 10 and 29 and the hole runs from 11 to 28
    // in both directions.
    dc.FrameRect(CRect(10, 10, 30, 30), &ring);
    CBrush ink(kInk);
    CBrush* previousBrush = dc.SelectObject(&ink);
    // The border fill spreads until it meets the ring's colour; the surface fill spreads as long
    // as it finds paper. From (20, 20) both fill the same hole.
    const BOOL filled = test.border ? dc.FloodFill(20, 20, kRing) : dc.ExtFloodFill(20, 20, kPaper, FLOODFILLSURFACE);
    EXPECT_TRUE(filled) << test.name;
    EXPECT_EQ(dc.GetPixel(20, 20), kInk) << test.name;
    EXPECT_EQ(dc.GetPixel(11, 11), kInk) << test.name;
    EXPECT_EQ(dc.GetPixel(10, 10), kRing) << test.name;
    EXPECT_EQ(dc.GetPixel(5, 5), test.outside) << test.name;
    // The old brush and bitmap go back in first, because the new ones are destroyed before the
    // device context at the end of the pass and must not be selected then.
    dc.SelectObject(previousBrush);
    dc.SelectObject(previous);
  }
}

// A window whose vertical bar is a scroll-bar control of its own.
class BarOwner : public CWnd {
 public:
  CScrollBar m_bar;
  CScrollBar* GetScrollBarCtrl(int nBar) const override {
    return nBar == SB_VERT ? const_cast<CScrollBar*>(&m_bar) : nullptr;
  }
};

// The bar a control answers for is enabled and disabled; the window's own
// bar is shown and hidden.
TEST(SmallMembers, EnablingScrollBarsReachesTheControlOrTheWindowsBar) {
  BarOwner owner;
  ASSERT_TRUE(
      owner.CreateEx(0, nullptr, _T("owner"), WS_POPUP | WS_VISIBLE | WS_HSCROLL, 0, 0, 200, 200, nullptr, nullptr));
  ASSERT_TRUE(owner.m_bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(180, 0, 200, 200), &owner, 1));
  owner.SetScrollRange(SB_HORZ, 0, 100, FALSE);
  // SB_BOTH treats each bar in turn. The vertical one has a control, which is disabled but stays
  // visible; the horizontal one has none, so the window's own bar is hidden and its style bit
  // cleared.
  owner.EnableScrollBarCtrl(SB_BOTH, FALSE);
  EXPECT_FALSE(owner.m_bar.IsWindowEnabled());
  EXPECT_TRUE(owner.m_bar.IsWindowVisible());
  EXPECT_EQ(owner.GetStyle() & WS_HSCROLL, 0u);
  owner.EnableScrollBarCtrl(SB_BOTH, TRUE);
  EXPECT_TRUE(owner.m_bar.IsWindowEnabled());
  EXPECT_NE(owner.GetStyle() & WS_HSCROLL, 0u);
  owner.DestroyWindow();
}

TEST(SmallMembers, TheThreadsMessageFilterIsThereFromOleInitToTerm) {
  // The application object has to exist before AfxOleInit, which stores the filter in it.
  CWinApp app(_T("MessageFilterTests"));
  EXPECT_EQ(AfxOleGetMessageFilter(), nullptr);
  ASSERT_TRUE(AfxOleInit());
  EXPECT_EQ(AfxOleGetMessageFilter(), app.m_pMessageFilter);
  EXPECT_NE(AfxOleGetMessageFilter(), nullptr);
  AfxOleTerm();
  EXPECT_EQ(AfxOleGetMessageFilter(), nullptr);
}

// An interface part whose methods find their object through the
// prologue that does not check it.
class Outer : public CCmdTarget {
 public:
  CLSID m_classId = {0x1d2c3b4a, 0x5e6f, 0x4a7b, {0x8c, 0x9d, 0xae, 0xbf, 0xc0, 0xd1, 0xe2, 0xf3}};

  BEGIN_INTERFACE_PART(Persist, IPersist)
  STDMETHOD(GetClassID)(CLSID* pClassID) override;
  END_INTERFACE_PART(Persist)

  DECLARE_INTERFACE_MAP()
};

BEGIN_INTERFACE_MAP(Outer, CCmdTarget)
INTERFACE_PART(Outer, IID_IPersist, Persist)
END_INTERFACE_MAP()

ULONG Outer::XPersist::AddRef() {
  // The part is a member of Outer, so the prologue gets pThis by subtracting the part's offset
  // from this. The reference count is kept by the outer object, not by the part.
  METHOD_PROLOGUE_EX(Outer, Persist)
  return pThis->ExternalAddRef();
}

ULONG Outer::XPersist::Release() {
  METHOD_PROLOGUE_EX(Outer, Persist)
  return pThis->ExternalRelease();
}

// Handing the query to the outer object lets a caller reach its other interfaces from this one.
HRESULT Outer::XPersist::QueryInterface(REFIID iid, LPVOID* ppvObj) {
  METHOD_PROLOGUE_EX(Outer, Persist)
  return static_cast<HRESULT>(pThis->ExternalQueryInterface(&iid, ppvObj));
}

HRESULT Outer::XPersist::GetClassID(CLSID* pClassID) {
  METHOD_PROLOGUE_EX(Outer, Persist)
  *pClassID = pThis->m_classId;
  return S_OK;
}

TEST(SmallMembers, TheUncheckedPrologueFindsTheObject) {
  Outer outer;
  // Changed on this object alone, so reading 0x77 back shows that the method reached this instance
  // and not just the default value.
  outer.m_classId.Data1 = 0x77;
  IPersist* persist = nullptr;
  ASSERT_EQ(static_cast<HRESULT>(outer.ExternalQueryInterface(&IID_IPersist, reinterpret_cast<void**>(&persist))),
            S_OK);
  CLSID read = {};
  EXPECT_EQ(persist->GetClassID(&read), S_OK);
  EXPECT_EQ(read.Data1, 0x77u);
  // Balances the reference taken by the query. The count starts at 1, so it does not drop to zero,
  // which would make the object delete itself although it lives on the stack.
  persist->Release();
}

}  // namespace

// Converting a rectangle through a mirrored window keeps it well ordered,
// in both directions and both ways round.
TEST(SmallMembers, RectanglesThroughAMirroredWindowKeepLeftBeforeRight) {
  for (const DWORD exStyle : {0ul, static_cast<DWORD>(WS_EX_LAYOUTRTL)}) {
    CWnd window;
    ASSERT_TRUE(window.CreateEx(exStyle, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(100, 100, 300, 200), nullptr, 0));
    CRect client(10, 5, 50, 25);
    CRect screen = client;
    window.ClientToScreen(screen);
    EXPECT_EQ(screen.Width(), 40) << exStyle;
    // Unmirrored, 100 + 10 = 110. Mirrored, client x counts leftwards from the right edge at 300,
    // so the edges 10 and 50 become 290 and 250; they have to be swapped for left to be 250 and
    // the width to stay 40.
    EXPECT_EQ(screen.left, exStyle == 0 ? 110 : 300 - 50) << exStyle;
    CRect back = screen;
    window.ScreenToClient(back);
    EXPECT_EQ(back, client) << exStyle;
    window.DestroyWindow();
  }
}
