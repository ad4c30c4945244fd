#include <afxhtml.h>
#include <afxrich.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/ribbon/CDovoRibbonBackstageView.h"

namespace {

constexpr DWORD kTabbedChild = WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME;
constexpr DWORD kPlainChild = kTabbedChild | WS_SYSMENU;

// One call the taskbar or the desktop window manager was given.
struct Call {
  std::string method;
  HWND first;
  HWND second;
  INT_PTR value;
};
std::vector<Call> calls;

// What a thumbnail handed to the desktop window manager looked like.
struct Thumbnail {
  int width;
  int height;
  // A quarter across, half down: inside what either kind of source paints.
  COLORREF probe;
};
std::vector<Thumbnail> thumbnails;

// The taskbar, recording what the children ask of it.
class RecordingTaskbar : public ITaskbarList4 {
 public:
  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    *object = nullptr;
    if (iid == IID_IUnknown || iid == __uuidof(ITaskbarList) || iid == __uuidof(ITaskbarList2) ||
        iid == __uuidof(ITaskbarList3) || iid == __uuidof(ITaskbarList4)) {
      *object = static_cast<ITaskbarList4*>(this);
      return S_OK;
    }
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return 1; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP HrInit() override { return S_OK; }
  STDMETHODIMP AddTab(HWND) override { return S_OK; }
  STDMETHODIMP DeleteTab(HWND) override { return S_OK; }
  STDMETHODIMP ActivateTab(HWND) override { return S_OK; }
  STDMETHODIMP SetActiveAlt(HWND) override { return S_OK; }
  STDMETHODIMP MarkFullscreenWindow(HWND, BOOL) override { return S_OK; }
  STDMETHODIMP SetProgressValue(HWND, ULONGLONG, ULONGLONG) override { return S_OK; }
  STDMETHODIMP SetProgressState(HWND, TBPFLAG) override { return S_OK; }
  STDMETHODIMP RegisterTab(HWND tab, HWND frame) override { return Note("RegisterTab", tab, frame); }
  STDMETHODIMP UnregisterTab(HWND tab) override { return Note("UnregisterTab", tab); }
  STDMETHODIMP SetTabOrder(HWND tab, HWND before) override { return Note("SetTabOrder", tab, before); }
  STDMETHODIMP SetTabActive(HWND tab, HWND frame, DWORD) override { return Note("SetTabActive", tab, frame); }
  STDMETHODIMP ThumbBarAddButtons(HWND, UINT, LPTHUMBBUTTON) override { return S_OK; }
  STDMETHODIMP ThumbBarUpdateButtons(HWND, UINT, LPTHUMBBUTTON) override { return S_OK; }
  STDMETHODIMP ThumbBarSetImageList(HWND, HIMAGELIST) override { return S_OK; }
  STDMETHODIMP SetOverlayIcon(HWND, HICON, LPCWSTR) override { return S_OK; }
  STDMETHODIMP SetThumbnailTooltip(HWND, LPCWSTR) override { return S_OK; }
  STDMETHODIMP SetThumbnailClip(HWND window, RECT* clip) override {
    return Note("SetThumbnailClip", window, nullptr, clip != nullptr);
  }
  STDMETHODIMP SetTabProperties(HWND tab, STPFLAG properties) override {
    return Note("SetTabProperties", tab, nullptr, properties);
  }

 private:
  static HRESULT Note(const char* method, HWND first, HWND second = nullptr, INT_PTR value = 0) {
    calls.push_back({method, first, second, value});
    return S_OK;
  }
};

HRESULT WINAPI RecordAttribute(HWND window, DWORD attribute, LPCVOID value, DWORD) {
  calls.push_back({"DwmSetWindowAttribute", window, nullptr,
                   static_cast<INT_PTR>(attribute) * 10 + *static_cast<const BOOL*>(value)});
  return S_OK;
}

HRESULT WINAPI RecordInvalidate(HWND window) {
  calls.push_back({"DwmInvalidateIconicBitmaps", window, nullptr, 0});
  return S_OK;
}

HRESULT WINAPI RecordThumbnail(HWND window, HBITMAP bitmap, DWORD) {
  calls.push_back({"DwmSetIconicThumbnail", window, nullptr, 0});
  DIBSECTION section = {};
  ::GetObject(bitmap, sizeof(section), &section);
  const BITMAP& image = section.dsBm;
  const auto* pixels = static_cast<const BYTE*>(image.bmBits);
  const BYTE* probe = pixels + (image.bmHeight / 2) * image.bmWidthBytes + (image.bmWidth / 4) * 4;
  thumbnails.push_back({image.bmWidth, image.bmHeight, RGB(probe[2], probe[1], probe[0])});
  return S_OK;
}

// What a live preview handed to the desktop window manager looked like.
struct LivePreview {
  CSize size;
  CPoint offset;
};
std::vector<LivePreview> livePreviews;

HRESULT WINAPI RecordLivePreview(HWND, HBITMAP bitmap, POINT* offset, DWORD) {
  BITMAP image = {};
  ::GetObject(bitmap, sizeof(image), &image);
  livePreviews.push_back({CSize(image.bmWidth, image.bmHeight), offset != nullptr ? CPoint(*offset) : CPoint(-1, -1)});
  return S_OK;
}

// The window a child's taskbar images are made of: green when printed; with
// drawsItself it paints red at the size it is asked for and blue elsewhere.
class PreviewSource : public CWnd {
 public:
  BOOL m_drawsItself = FALSE;
  TaskbarPreviewRequest m_seen = {};

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PRINTCLIENT) {
      CRect client;
      GetClientRect(client);
      ::SetBkColor(reinterpret_cast<HDC>(wParam), RGB(0, 200, 0));
      ::ExtTextOutW(reinterpret_cast<HDC>(wParam), 0, 0, ETO_OPAQUE, client, nullptr, 0, nullptr);
      return 0;
    }
    if (message == DOVO_WM_ON_PREPARE_TASKBAR_PREVIEW && m_drawsItself) {
      auto* request = reinterpret_cast<TaskbarPreviewRequest*>(lParam);
      m_seen = *request;
      CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      dc->FillSolidRect(CRect(request->sourceRect), RGB(0, 0, 200));
      dc->FillSolidRect(0, 0, request->targetWidth, request->targetHeight, RGB(200, 0, 0));
      request->drawnAtTargetSize = TRUE;
      return 1;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// A child whose taskbar images come from a source window of a chosen size.
class PreviewedChild : public CDovoMDIChildWnd {
 public:
  CWnd* GetPreviewSourceWnd() override { return m_source.GetSafeHwnd() != nullptr ? &m_source : nullptr; }
  PreviewSource m_source;
};

// A library MDI frame with MDI tabs on, its children's taskbar and desktop
// window manager calls going to recorders.
class MDITaskbarTabsTest : public testing::Test {
 protected:
  void SetUp() override {
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"MDITaskbarTabsTest");
    m_savedWin7Plus = dovoGlobalData.m_isWin7Plus;
    m_savedList = dovoGlobalData.m_taskbarList;
    m_savedAttribute = dovoGlobalData.m_pfnDwmSetWindowAttribute;
    m_savedInvalidate = dovoGlobalData.m_pfnDwmInvalidateIconicBitmaps;
    m_savedThumbnail = dovoGlobalData.m_pfnDwmSetIconicThumbnail;
    m_savedLivePreview = dovoGlobalData.m_pfnDwmSetIconicLivePreviewBitmap;
    dovoGlobalData.m_isWin7Plus = TRUE;
    dovoGlobalData.m_taskbarList = &m_taskbar;
    dovoGlobalData.m_pfnDwmSetWindowAttribute = RecordAttribute;
    dovoGlobalData.m_pfnDwmInvalidateIconicBitmaps = RecordInvalidate;
    dovoGlobalData.m_pfnDwmSetIconicThumbnail = RecordThumbnail;
    dovoGlobalData.m_pfnDwmSetIconicLivePreviewBitmap = RecordLivePreview;
    calls.clear();
    thumbnails.clear();
    livePreviews.clear();

    m_frame = new CDovoMDIFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Mail", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 560, 420)));
    m_frameHandle = m_frame->GetSafeHwnd();
    m_frame->m_wndClientArea.EnableMDITabs(TRUE, CDovoMDITabOptions());
    m_names[m_frameHandle] = "frame";
    calls.clear();
  }
  void TearDown() override {
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
    dovoGlobalData.m_isWin7Plus = m_savedWin7Plus;
    dovoGlobalData.m_taskbarList = m_savedList;
    dovoGlobalData.m_pfnDwmSetWindowAttribute = m_savedAttribute;
    dovoGlobalData.m_pfnDwmInvalidateIconicBitmaps = m_savedInvalidate;
    dovoGlobalData.m_pfnDwmSetIconicThumbnail = m_savedThumbnail;
    dovoGlobalData.m_pfnDwmSetIconicLivePreviewBitmap = m_savedLivePreview;
  }

  template <class Child = CDovoMDIChildWnd>
  Child* Open(const wchar_t* title, DWORD style = kTabbedChild) {
    auto* child = new Child;
    EXPECT_TRUE(child->Create(nullptr, title, style, CFrameWnd::rectDefault, m_frame));
    child->MDIActivate();
    m_frame->m_wndClientArea.UpdateTabs(FALSE);
    Name(*child, CStringA(title).GetString());
    return child;
  }
  // The proxy's handle is named too, while it exists.
  void Name(CDovoMDIChildWnd& child, const std::string& name) {
    if (child.m_wndTaskbarTab.GetSafeHwnd() != nullptr) m_names[child.m_wndTaskbarTab.GetSafeHwnd()] = name + " tab";
  }
  // The calls of the methods asked for, as "method first second value".
  std::vector<std::string> Recorded(const std::vector<std::string>& methods) {
    std::vector<std::string> lines;
    for (const Call& call : calls) {
      if (std::find(methods.begin(), methods.end(), call.method) == methods.end()) continue;
      lines.push_back(call.method + " " + NameOf(call.first) + " " + NameOf(call.second) + " " +
                      std::to_string(call.value));
    }
    return lines;
  }
  std::string NameOf(HWND window) {
    if (window == nullptr) return "none";
    const auto found = m_names.find(window);
    return found != m_names.end() ? found->second : "?";
  }

  std::unique_ptr<CWinApp> m_ownApp;
  RecordingTaskbar m_taskbar;
  CDovoMDIFrameWnd* m_frame = nullptr;  // deletes itself with its window
  HWND m_frameHandle = nullptr;
  std::map<HWND, std::string> m_names;

 private:
  BOOL m_savedWin7Plus = FALSE;
  ITaskbarList3* m_savedList = nullptr;
  decltype(dovoGlobalData.m_pfnDwmSetWindowAttribute) m_savedAttribute = nullptr;
  decltype(dovoGlobalData.m_pfnDwmInvalidateIconicBitmaps) m_savedInvalidate = nullptr;
  decltype(dovoGlobalData.m_pfnDwmSetIconicThumbnail) m_savedThumbnail = nullptr;
  decltype(dovoGlobalData.m_pfnDwmSetIconicLivePreviewBitmap) m_savedLivePreview = nullptr;
};

const std::vector<std::string> kTabCalls = {"RegisterTab", "SetTabOrder", "DwmSetWindowAttribute", "SetTabProperties",
                                            "UnregisterTab"};

// Tabbed children get taskbar tabs in their MDI tab order, an ordinary one
// gets its tab once it becomes tabbed, and the last tab to go takes the
// frame's thumbnail clip with it.
TEST_F(MDITaskbarTabsTest, TabbedChildrenHaveTaskbarTabsInTabOrderAndTheLastOneClearsTheClip) {
  CDovoMDIChildWnd* notes = Open(L"Notes", kPlainChild);
  CDovoMDIChildWnd* inbox = Open(L"Inbox");
  EXPECT_EQ(notes->m_wndTaskbarTab.GetSafeHwnd(), nullptr) << "an ordinary child has no taskbar tab";
  EXPECT_EQ(Recorded(kTabCalls), (std::vector<std::string>{
                                     "RegisterTab Inbox tab frame 0",
                                     "SetTabOrder Inbox tab none 0",
                                     "DwmSetWindowAttribute Inbox tab none 101",
                                     "DwmSetWindowAttribute Inbox tab none 71",
                                     "SetTabProperties Inbox tab none 10",
                                 }));

  calls.clear();
  notes->ModifyStyle(WS_SYSMENU, 0);
  Name(*notes, "Notes");
  ASSERT_NE(notes->m_wndTaskbarTab.GetSafeHwnd(), nullptr);
  EXPECT_EQ(Recorded({"RegisterTab", "SetTabOrder"}),
            (std::vector<std::string>{"RegisterTab Notes tab frame 0", "SetTabOrder Notes tab Inbox tab 0"}))
      << "Notes' MDI tab stands before Inbox's";
  EXPECT_EQ(m_frame->GetTaskbarTabsCount(), 2);

  calls.clear();
  inbox->MDIDestroy();
  EXPECT_EQ(Recorded({"UnregisterTab"}), std::vector<std::string>{"UnregisterTab Inbox tab none 0"});
  const std::vector<std::string> clips = Recorded({"SetThumbnailClip"});
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "SetThumbnailClip frame none 0"), 0) << "a tab is left";
  calls.clear();
  notes->ModifyStyle(0, WS_SYSMENU);
  EXPECT_EQ(notes->m_wndTaskbarTab.GetSafeHwnd(), nullptr) << "an ordinary child again";
  EXPECT_EQ(Recorded({"UnregisterTab", "SetThumbnailClip"}),
            (std::vector<std::string>{"UnregisterTab Notes tab none 0", "SetThumbnailClip frame none 0"}));
  EXPECT_EQ(m_frame->GetTaskbarTabsCount(), 0);
}

// The active child clips the frame's thumbnail to itself, in the frame's
// client coordinates.
TEST_F(MDITaskbarTabsTest, TheActiveChildClipsTheFramesThumbnailAndInvalidatesItsImages) {
  CDovoMDIChildWnd* inbox = Open(L"Inbox");
  calls.clear();
  EXPECT_TRUE(inbox->UpdateTaskbarPreview());
  EXPECT_EQ(Recorded({"SetThumbnailClip", "DwmInvalidateIconicBitmaps"}),
            (std::vector<std::string>{"SetThumbnailClip frame none 1", "DwmInvalidateIconicBitmaps Inbox tab none 0"}));
  calls.clear();
  inbox->m_bClipTaskbarThumbnail = FALSE;
  EXPECT_TRUE(inbox->UpdateTaskbarPreview());
  EXPECT_EQ(Recorded({"SetThumbnailClip"}), std::vector<std::string>{"SetThumbnailClip frame none 0"});
}

// The thumbnail is the source fitted into the requested size with its
// aspect kept, and a source that drew itself at that size is copied as it is.
TEST_F(MDITaskbarTabsTest, AThumbnailIsTheSourceFittedIntoTheRequestedSize) {
  const COLORREF printed = RGB(0, 200, 0);
  const COLORREF drawnItself = RGB(200, 0, 0);
  const struct {
    const char* what;
    CSize source;
    BOOL drawsItself;
    CSize requested;
    Thumbnail expected;
  } cases[] = {
      {"a request of nothing counts as 5 by 5", {100, 50}, FALSE, {0, 0}, {5, 2, printed}},
      {"a source narrower than 5 counts as 5 wide", {3, 50}, FALSE, {10, 100}, {10, 100, printed}},
      {"a source that drew itself at the target size", {100, 50}, TRUE, {40, 40}, {40, 20, drawnItself}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* child = Open<PreviewedChild>(L"Inbox");
    ASSERT_TRUE(child->m_source.Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE,
                                       CRect(CPoint(0, 0), c.source), child, 1));
    child->m_source.m_drawsItself = c.drawsItself;
    thumbnails.clear();
    child->m_wndTaskbarTab.SendMessage(WM_DWMSENDICONICTHUMBNAIL, 0, MAKELPARAM(c.requested.cy, c.requested.cx));
    ASSERT_EQ(thumbnails.size(), 1u);
    EXPECT_EQ(thumbnails[0].width, c.expected.width);
    EXPECT_EQ(thumbnails[0].height, c.expected.height);
    EXPECT_EQ(thumbnails[0].probe, c.expected.probe);
    if (c.drawsItself) {
      EXPECT_EQ(CSize(child->m_source.m_seen.targetWidth, child->m_source.m_seen.targetHeight), CSize(40, 20));
      EXPECT_TRUE(child->m_source.m_seen.thumbnail);
    }
    child->MDIDestroy();
  }
}

// A view that paints its whole client area one colour.
class PaintingView : public CView {
 protected:
  void OnDraw(CDC* pDC) override { pDC->FillSolidRect(0, 0, 2000, 2000, RGB(200, 0, 0)); }
};

// A view scrolled halfway down a page that is blue above its middle and
// yellow below it.
class ScrolledView : public CScrollView {
 public:
  void OnInitialUpdate() override {
    SetScrollSizes(MM_TEXT, CSize(200, 1000));
    ScrollToPosition(CPoint(0, 500));
  }

 protected:
  void OnDraw(CDC* pDC) override {
    pDC->FillSolidRect(0, 0, 200, 500, RGB(0, 0, 200));
    pDC->FillSolidRect(0, 500, 200, 500, RGB(220, 220, 0));
  }
};

// A document view draws its own thumbnail, a scroll view where it is
// scrolled to.
TEST_F(MDITaskbarTabsTest, AViewDrawsItsOwnThumbnailAtItsScrollPosition) {
  const struct {
    const char* what;
    CView* view;
    COLORREF probe;
  } cases[] = {
      {"a view", new PaintingView, RGB(200, 0, 0)},
      {"a scroll view", new ScrolledView, RGB(220, 220, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDovoMDIChildWnd* child = Open(L"Inbox");
    ASSERT_TRUE(
        c.view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), child, AFX_IDW_PANE_FIRST));
    c.view->OnInitialUpdate();
    thumbnails.clear();
    child->m_wndTaskbarTab.SendMessage(WM_DWMSENDICONICTHUMBNAIL, 0, MAKELPARAM(100, 100));
    ASSERT_EQ(thumbnails.size(), 1u);
    EXPECT_EQ(CSize(thumbnails[0].width, thumbnails[0].height), CSize(100, 50));
    EXPECT_EQ(thumbnails[0].probe, c.probe);
    child->MDIDestroy();
  }
}

// A browser's page as its view object draws it: one colour over the
// rectangle it is given.
class PageObject : public IViewObject {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (iid != IID_IUnknown && iid != IID_IViewObject) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<IViewObject*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
  ULONG STDMETHODCALLTYPE Release() override { return --m_references; }
  HRESULT STDMETHODCALLTYPE Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds, LPCRECTL,
                                 BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override {
    if (aspect != DVASPECT_CONTENT || bounds == nullptr) return E_INVALIDARG;
    m_drawnInto = CRect(bounds->left, bounds->top, bounds->right, bounds->bottom);
    CDC::FromHandle(dc)->FillSolidRect(m_drawnInto, RGB(0, 160, 0));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Unfreeze(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetAdvise(DWORD, DWORD, IAdviseSink*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetAdvise(DWORD*, DWORD*, IAdviseSink**) override { return E_NOTIMPL; }

  ULONG m_references = 1;
  CRect m_drawnInto;
};

// An HTML view's thumbnail is its page as the browser draws it over the
// view's client area, not the view's window printed.
TEST_F(MDITaskbarTabsTest, AnHtmlViewsThumbnailIsItsPageDrawnByTheBrowser) {
  CDovoMDIChildWnd* child = Open(L"Page");
  auto* view = new CHtmlView;  // deletes itself with its window
  // A view window of its own, without a browser control: the page object
  // stands in for the browser, which the view only reaches through IUnknown.
  ASSERT_TRUE(
      view->CView::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), child, AFX_IDW_PANE_FIRST));
  PageObject page;
  view->m_pBrowserApp = reinterpret_cast<IWebBrowser2*>(static_cast<IUnknown*>(&page));
  page.AddRef();
  child->m_wndTaskbarTab.SendMessage(WM_DWMSENDICONICTHUMBNAIL, 0, MAKELPARAM(100, 100));
  ASSERT_EQ(thumbnails.size(), 1u);
  EXPECT_EQ(thumbnails[0].probe, RGB(0, 160, 0));
  EXPECT_EQ(page.m_drawnInto, CRect(0, 0, 200, 100)) << "the view's client rectangle";
  child->MDIDestroy();
  EXPECT_EQ(page.m_references, 1u) << "the view let go of the browser";
}

// A rich edit view that notes what it was asked to print.
class PrintedRichEditView : public CRichEditView {
 public:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PRINT) m_printed = TRUE;
    if (message == EM_FORMATRANGE && wParam != 0 && lParam != 0) {
      m_ranges.push_back(*reinterpret_cast<const FORMATRANGE*>(lParam));
      m_dpi = CSize(::GetDeviceCaps(m_ranges.back().hdc, LOGPIXELSX), ::GetDeviceCaps(m_ranges.back().hdc, LOGPIXELSY));
    }
    return CRichEditView::WindowProc(message, wParam, lParam);
  }
  std::vector<FORMATRANGE> m_ranges;
  CSize m_dpi;  // of the DC printed into
  BOOL m_printed = FALSE;
};

// A rich edit view's thumbnail is the text it shows formatted into the
// image, from its first visible line to the end, in a formatting rectangle
// the size of its own in twips.
TEST_F(MDITaskbarTabsTest, ARichEditViewsThumbnailIsItsVisibleTextFormatted) {
  CDovoMDIChildWnd* child = Open(L"Notes");
  auto* view = new PrintedRichEditView;  // deletes itself with its window
  ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 240, 120), child, AFX_IDW_PANE_FIRST));
  CString text;
  // More lines than the child's whole client area shows.
  for (int line = 0; line < 80; ++line) text += _T("line\r\n");
  view->SetWindowText(text);
  view->SendMessage(EM_LINESCROLL, 0, 3);
  ASSERT_EQ(view->SendMessage(EM_GETFIRSTVISIBLELINE), 3);
  CRect format;
  view->SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));

  child->m_wndTaskbarTab.SendMessage(WM_DWMSENDICONICTHUMBNAIL, 0, MAKELPARAM(100, 100));
  ASSERT_EQ(thumbnails.size(), 1u);
  EXPECT_FALSE(view->m_printed) << "the text is formatted, the window not printed";
  ASSERT_EQ(view->m_ranges.size(), 1u);
  const FORMATRANGE& range = view->m_ranges[0];
  EXPECT_NE(range.hdc, nullptr);
  EXPECT_EQ(range.hdcTarget, range.hdc);
  EXPECT_EQ(range.chrg.cpMin, 15) << "the fourth line's first character: each line break is one";
  EXPECT_EQ(range.chrg.cpMax, -1);
  ASSERT_GT(view->m_dpi.cx, 0);
  EXPECT_EQ(CRect(range.rc), CRect(format.left, format.top, ::MulDiv(format.Width(), 1440, view->m_dpi.cx),
                                   ::MulDiv(format.Height(), 1440, view->m_dpi.cy)));
  EXPECT_EQ(CRect(range.rcPage), CRect(range.rc));
  child->MDIDestroy();
}

// The peek is the source at its own size, placed where the source lies in
// the frame's window; without a source there is none.
TEST_F(MDITaskbarTabsTest, ALivePreviewIsTheSourceAtItsSizeWhereItLiesInTheFrame) {
  auto* child = Open<PreviewedChild>(L"Inbox");
  EXPECT_EQ(child->m_wndTaskbarTab.SendMessage(WM_DWMSENDICONICLIVEPREVIEWBITMAP), 1) << "no source, no preview";
  ASSERT_TRUE(
      child->m_source.Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(7, 9, 107, 59), child, 1));
  EXPECT_EQ(child->m_wndTaskbarTab.SendMessage(WM_DWMSENDICONICLIVEPREVIEWBITMAP), 0);
  ASSERT_EQ(livePreviews.size(), 1u);
  EXPECT_EQ(livePreviews[0].size, CSize(100, 50));
  CRect source;
  child->m_source.GetWindowRect(source);
  CRect frame;
  m_frame->GetWindowRect(frame);
  EXPECT_EQ(livePreviews[0].offset, CPoint(source.TopLeft() - frame.TopLeft()));
}

// A click on the taskbar tab brings its child forward once the button is let go.
TEST_F(MDITaskbarTabsTest, AClickOnTheTaskbarTabBringsItsChildForward) {
  CDovoMDIChildWnd* inbox = Open(L"Inbox");
  CDovoMDIChildWnd* sent = Open(L"Sent");
  const struct {
    UINT message;
    CDovoMDIChildWnd* active;
  } cases[] = {{WM_LBUTTONDOWN, sent}, {WM_LBUTTONUP, inbox}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    sent->MDIActivate();
    EXPECT_EQ(inbox->m_wndTaskbarTab.SendMessage(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(m_frameHandle),
                                                 MAKELPARAM(HTCLIENT, c.message)),
              MA_ACTIVATE);
    EXPECT_EQ(m_frame->MDIGetActive(), c.active);
  }
}

// Chosen on the taskbar, a tab closes the frame's open backstage view and
// brings its child forward; a click activation leaves both to the click.
TEST_F(MDITaskbarTabsTest, ATaskbarTabChosenClosesTheBackstageViewFirst) {
  CDovoMDIChildWnd* inbox = Open(L"Inbox");
  CDovoMDIChildWnd* sent = Open(L"Sent");
  const struct {
    UINT state;
    bool closes;
    CDovoMDIChildWnd* active;
  } cases[] = {{WA_CLICKACTIVE, false, sent}, {WA_ACTIVE, true, inbox}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    sent->MDIActivate();
    CDovoRibbonBackstageView backstage;
    CRect rect;
    m_frame->GetClientRect(rect);
    ASSERT_TRUE(backstage.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_CHILD | WS_VISIBLE, rect, m_frame, 0));
    m_frame->m_Impl.m_pBackstageView = &backstage;
    inbox->m_wndTaskbarTab.SendMessage(WM_ACTIVATE, c.state, 0);
    MSG close;
    EXPECT_EQ(::PeekMessageW(&close, backstage.GetSafeHwnd(), WM_CLOSE, WM_CLOSE, PM_REMOVE) != FALSE, c.closes);
    EXPECT_EQ(m_frame->MDIGetActive(), c.active);
    m_frame->m_Impl.m_pBackstageView = nullptr;
    backstage.DestroyWindow();
  }
  EXPECT_FALSE(m_frame->CloseRibbonBackstageView()) << "none is open";
}

// A document whose frames the test keeps; it never deletes itself.
class KeptDocument : public CDocument {
 public:
  KeptDocument() { m_bAutoDelete = FALSE; }
};

class BlankView : public CView {
 protected:
  void OnDraw(CDC*) override {}
};

// The taskbar tab's close button asks the child to close; a child with
// unsaved changes is brought forward first. Minimizing from the tab leaves
// the active child as it is; restoring brings the tab's child forward.
TEST_F(MDITaskbarTabsTest, TheTaskbarTabsCommandsReachTheirChild) {
  KeptDocument document;
  CDovoMDIChildWnd* inbox = Open(L"Inbox");
  auto* view = new BlankView;
  ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), inbox, AFX_IDW_PANE_FIRST));
  document.AddView(view);
  inbox->SetActiveView(view, FALSE);
  CDovoMDIChildWnd* sent = Open(L"Sent");
  const HWND inboxHandle = inbox->GetSafeHwnd();

  const struct {
    const char* what;
    BOOL modified;
    BOOL broughtForward;
  } closes[] = {{"unchanged", FALSE, FALSE}, {"modified", TRUE, TRUE}};
  for (const auto& c : closes) {
    SCOPED_TRACE(c.what);
    sent->MDIActivate();
    document.SetModifiedFlag(c.modified);
    inbox->m_wndTaskbarTab.SendMessage(WM_CLOSE);
    EXPECT_EQ(m_frame->MDIGetActive() == inbox, c.broughtForward);
    MSG close;
    EXPECT_TRUE(::PeekMessageW(&close, inboxHandle, WM_CLOSE, WM_CLOSE, PM_REMOVE)) << "the child is asked to close";
    EXPECT_TRUE(::IsWindow(inbox->m_wndTaskbarTab.GetSafeHwnd())) << "the tab stays until the child goes";
  }
  document.SetModifiedFlag(FALSE);

  sent->MDIActivate();
  inbox->m_wndTaskbarTab.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
  EXPECT_TRUE(m_frame->IsIconic());
  EXPECT_EQ(m_frame->MDIGetActive(), sent) << "minimizing brings no child forward";
  inbox->m_wndTaskbarTab.SendMessage(WM_SYSCOMMAND, SC_RESTORE);
  EXPECT_FALSE(m_frame->IsIconic());
  EXPECT_EQ(m_frame->MDIGetActive(), inbox);
}

// The taskbar tab is titled with the child's text and the frame's title in
// the order of the frame's title style.
TEST_F(MDITaskbarTabsTest, TheTaskbarTabsTitleJoinsTheChildsTextAndTheFramesTitle) {
  const struct {
    DWORD frameStyle;
    const wchar_t* text;
    const wchar_t* title;
  } cases[] = {
      {FWS_ADDTOTITLE | FWS_PREFIXTITLE, L"Inbox (3)", L"Inbox (3) - Mail"},
      {FWS_ADDTOTITLE, L"Inbox (2)", L"Mail - Inbox (2)"},
      {0, L"Inbox", L"Inbox"},
  };
  CDovoMDIChildWnd* inbox = Open(L"Inbox");
  m_frame->SetTitle(L"Mail");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    m_frame->ModifyStyle(FWS_ADDTOTITLE | FWS_PREFIXTITLE, c.frameStyle);
    inbox->SetWindowText(c.text);
    CString title;
    inbox->m_wndTaskbarTab.GetWindowText(title);
    EXPECT_EQ(std::wstring(title.GetString()), c.title);
  }
}

// The taskbar's order of tabs, as the recorded calls left it.
std::vector<HWND> TaskbarOrder() {
  std::vector<HWND> order;
  for (const Call& call : calls) {
    if (call.method != "SetTabOrder" && call.method != "UnregisterTab") continue;
    order.erase(std::remove(order.begin(), order.end(), call.first), order.end());
    if (call.method == "UnregisterTab") continue;
    const auto before = std::find(order.begin(), order.end(), call.second);
    order.insert(before, call.first);
  }
  return order;
}

// Under tab groups the taskbar tabs follow the groups' order, also after a
// tab moved to another group, and a group's newly active child moves its
// taskbar tab back before the next child of the groups.
TEST_F(MDITaskbarTabsTest, UnderTabGroupsTheTaskbarTabsFollowTheGroupsOrder) {
  m_frame->m_wndClientArea.EnableMDITabbedGroups(TRUE, CDovoMDITabOptions());
  CDovoMDIChildWnd* inbox = Open(L"Inbox");
  CDovoMDIChildWnd* sent = Open(L"Sent");
  CDovoMDIChildWnd* drafts = Open(L"Drafts");
  CDovoMainClientAreaWnd& client = m_frame->m_wndClientArea;
  CDovoTabWnd* left = client.GetMDITabGroups().GetHead();
  ASSERT_EQ(left->GetTabsNum(), 3);
  auto proxies = [](std::vector<CDovoMDIChildWnd*> children) {
    std::vector<HWND> handles;
    for (CDovoMDIChildWnd* child : children) handles.push_back(child->m_wndTaskbarTab.GetSafeHwnd());
    return handles;
  };
  EXPECT_EQ(TaskbarOrder(), proxies({inbox, sent, drafts}));

  // Drafts splits off to the right, then Inbox follows it there.
  CRect area;
  left->GetWndArea(area);
  client.SendMessage(DOVO_WM_ON_MOVETABCOMPLETE, reinterpret_cast<WPARAM>(left),
                     MAKELPARAM(area.CenterPoint().x, area.CenterPoint().y));
  ASSERT_EQ(client.GetMDITabGroups().GetCount(), 2);
  CDovoTabWnd* right = client.GetMDITabGroups().GetTail();
  ASSERT_TRUE(client.MoveTabToGroup(left, right, 0));
  ASSERT_EQ(right->GetTabWnd(1), inbox);
  EXPECT_EQ(TaskbarOrder(), proxies({sent, drafts, inbox}));
  // Whatever moved the taskbar's tabs, the next layout orders them again.
  dovoGlobalData.TaskbarSetTabOrder(inbox->m_wndTaskbarTab.GetSafeHwnd(), sent->m_wndTaskbarTab.GetSafeHwnd());
  ASSERT_EQ(TaskbarOrder(), proxies({inbox, sent, drafts}));
  m_frame->RecalcLayout(TRUE);
  EXPECT_EQ(TaskbarOrder(), proxies({sent, drafts, inbox}));

  // Drafts becomes the active tab again: it stands before Inbox.
  calls.clear();
  ASSERT_TRUE(right->SetActiveTab(0));
  const std::vector<std::string> moves = Recorded({"SetTabOrder"});
  EXPECT_NE(std::find(moves.begin(), moves.end(), "SetTabOrder Drafts tab Inbox tab 0"), moves.end())
      << testing::PrintToString(moves);
}

}  // namespace
