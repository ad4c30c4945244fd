/*
 * Checks how OLE client items live in a document and how in-place activation ties them to the
 * frame around their view. Since no real server runs here, the tests set an item's view and server
 * window by hand and call OnActivate and its counterparts directly. Activation puts a hook in the
 * frame's m_pNotifyHook; through it the frame's layout reaches the active object, and the object's
 * border requests reach the frame. Deactivating or deleting the item must remove the hook and drop
 * its reference to the object. The active objects live on the stack, so that has to happen before
 * a test returns.
 */
#include <afxole.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../DocViewResourceIds.h"
#include "../FrameResourceIds.h"

namespace {

class ItemsDocument : public COleDocument {
  DECLARE_DYNCREATE(ItemsDocument)
};

IMPLEMENT_DYNCREATE(ItemsDocument, COleDocument)

class ItemView : public CView {
  DECLARE_DYNCREATE(ItemView)

 protected:
  void OnDraw(CDC*) override {}
};

IMPLEMENT_DYNCREATE(ItemView, CView)

// An item that notes when it goes.
class NotedItem : public COleClientItem {
 public:
  // The list is held by reference and written from the destructor, so it must outlive the item.
  NotedItem(COleDocument* pDoc, std::vector<NotedItem*>& gone) : COleClientItem(pDoc), m_gone(gone) {}
  // The recorded address is meant for comparison; the object behind it is gone by the time a test
  // looks.
  ~NotedItem() override { m_gone.push_back(this); }
  std::vector<NotedItem*>& m_gone;
};

// An in-place object that records the border space it is given.
class BorderRecordingObject : public IOleInPlaceActiveObject {
 public:
  STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
    if (riid != IID_IUnknown && riid != IID_IOleWindow && riid != IID_IOleInPlaceActiveObject) {
      *ppv = nullptr;
      return E_NOINTERFACE;
    }
    *ppv = this;
    AddRef();
    return S_OK;
  }
  // The count starts at 0 and Release deletes nothing, because the tests make this object on the
  // stack. That lets a test read m_refs as the number of references others still hold.
  STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
  STDMETHODIMP_(ULONG) Release() override { return --m_refs; }
  STDMETHODIMP GetWindow(HWND*) override { return E_NOTIMPL; }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP TranslateAccelerator(LPMSG) override { return S_FALSE; }
  STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
  STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
  STDMETHODIMP ResizeBorder(LPCRECT prcBorder, IOleInPlaceUIWindow* pUIWindow, BOOL bFrameWindow) override {
    // The rectangle is copied, since the caller's pointer is good just for the length of the call.
    m_borders.push_back(*prcBorder);
    m_windows.push_back(pUIWindow);
    EXPECT_TRUE(bFrameWindow);
    // The object takes a strip at the top for its tools, as a server does.
    if (m_toolHeight > 0) {
      // BORDERWIDTHS holds a thickness for each side and not a rectangle: a tool height of 30
      // gives {0, 30, 0, 0}, a strip at the top. The request is made before the space is set, and
      // its answer is kept for the test to check.
      BORDERWIDTHS widths = {0, m_toolHeight, 0, 0};
      m_requestAnswers.push_back(pUIWindow->RequestBorderSpace(&widths));
      pUIWindow->SetBorderSpace(&widths);
    }
    return S_OK;
  }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

  ULONG m_refs = 0;
  LONG m_toolHeight = 0;
  std::vector<CRect> m_borders;
  std::vector<IOleInPlaceUIWindow*> m_windows;
  std::vector<HRESULT> m_requestAnswers;
};

// Gives the first view, so the document must already have one.
CView* ViewOf(CDocument* document) {
  POSITION pos = document->GetFirstViewPosition();
  return document->GetNextView(pos);
}

class OleClientItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With CFrameWnd as the frame class, each opened document gets a top-level frame of its own.
    // The application owns the template once it is added, so the fixture does not delete it.
    m_template = new CMultiDocTemplate(IDR_PANES_FRAME, RUNTIME_CLASS(ItemsDocument), RUNTIME_CLASS(CFrameWnd),
                                       RUNTIME_CLASS(ItemView));
    m_app.AddDocTemplate(m_template);
  }
  // Closes the documents the test opened, and with them the items still in them, while m_app
  // exists.
  void TearDown() override { m_app.CloseAllDocuments(TRUE); }

  ItemsDocument* OpenDocument() {
    auto* document = static_cast<ItemsDocument*>(m_template->OpenDocumentFile(nullptr));
    EXPECT_NE(document, nullptr);
    return document;
  }

  CWinApp m_app{_T("OleClientItemTests")};
  CMultiDocTemplate* m_template = nullptr;
};

TEST_F(OleClientItemTest, ItemsJoinTheirDocumentAndGoWithIt) {
  std::vector<NotedItem*> gone;
  auto* document = new ItemsDocument;
  auto* first = new NotedItem(document, gone);
  auto* second = new NotedItem(document, gone);
  auto* third = new NotedItem(document, gone);
  EXPECT_EQ(document->GetItems(), (std::vector<COleClientItem*>{first, second, third}));
  EXPECT_EQ(second->GetDocument(), document);
  EXPECT_EQ(second->GetItemState(), static_cast<UINT>(COleClientItem::loadedState));

  // An item deleted by hand must leave the document's list, or the document would delete it a
  // second time below.
  delete second;
  EXPECT_EQ(document->GetItems(), (std::vector<COleClientItem*>{first, third}));
  delete document;
  // One entry comes from the explicit delete and two from the document, which makes 3. The counts
  // that follow show that neither remaining item was deleted twice.
  EXPECT_EQ(gone.size(), 3u);
  EXPECT_EQ(std::count(gone.begin(), gone.end(), first), 1);
  EXPECT_EQ(std::count(gone.begin(), gone.end(), third), 1);
}

TEST_F(OleClientItemTest, AnItemActiveInPlaceHooksTheFrameOfItsViewUntilDeactivated) {
  ItemsDocument* document = OpenDocument();
  ItemsDocument* other = OpenDocument();
  CView* view = ViewOf(document);
  CFrameWnd* frame = view->GetParentFrame();
  auto* idle = new COleClientItem(document);
  auto* item = new COleClientItem(document);
  CWnd server;
  ASSERT_TRUE(server.CreateEx(0, _T("Static"), _T("server"), WS_CHILD, CRect(0, 0, 50, 20), view, 1));

  item->m_pView = view;
  item->m_hWndServer = server.m_hWnd;
  // A server window handle is not enough: the item reports an in-place window just while it is
  // active.
  EXPECT_EQ(item->GetInPlaceWindow(), nullptr);
  item->OnActivate();
  EXPECT_EQ(item->GetItemState(), static_cast<UINT>(COleClientItem::activeState));
  EXPECT_TRUE(item->IsInPlaceActive());
  ASSERT_NE(item->m_pInPlaceFrame, nullptr);
  EXPECT_EQ(frame->m_pNotifyHook, item->m_pInPlaceFrame);
  EXPECT_EQ(item->m_pInPlaceFrame->m_pFrameWnd, frame);
  EXPECT_EQ(item->m_pInPlaceFrame->m_pActiveItem, item);
  // A view in a frame of its own needs no document frame hook.
  EXPECT_EQ(item->m_pInPlaceDoc, nullptr);
  // The handle leads back to this very CWnd, because server is the permanent object attached to
  // it.
  EXPECT_EQ(item->GetInPlaceWindow(), &server);
  EXPECT_EQ(item->GetActiveView(), view);
  // Activation touches the frame of the item's own view; the second document's frame stays without
  // a hook.
  EXPECT_EQ(ViewOf(other)->GetParentFrame()->m_pNotifyHook, nullptr);

  EXPECT_EQ(document->GetInPlaceActiveItem(view), item);
  // The search goes by the view's window, so asking with the frame around it finds nothing.
  EXPECT_EQ(document->GetInPlaceActiveItem(frame), nullptr);
  EXPECT_EQ(document->GetInPlaceActiveItem(ViewOf(other)), nullptr);
  EXPECT_EQ(other->GetInPlaceActiveItem(view), nullptr);

  item->OnActivateUI();
  EXPECT_EQ(item->GetItemState(), static_cast<UINT>(COleClientItem::activeUIState));
  EXPECT_EQ(document->GetInPlaceActiveItem(view), item);
  item->OnDeactivateUI(FALSE);
  EXPECT_EQ(item->GetItemState(), static_cast<UINT>(COleClientItem::activeState));
  // Makes the item UI active again, so that Deactivate has to go all the way from activeUIState to
  // loadedState.
  item->OnActivateUI();

  item->Deactivate();
  EXPECT_EQ(item->GetItemState(), static_cast<UINT>(COleClientItem::loadedState));
  EXPECT_FALSE(item->IsInPlaceActive());
  EXPECT_EQ(item->m_pInPlaceFrame, nullptr);
  EXPECT_EQ(frame->m_pNotifyHook, nullptr);
  EXPECT_EQ(item->GetInPlaceWindow(), nullptr);
  EXPECT_EQ(item->GetActiveView(), nullptr);
  EXPECT_EQ(document->GetInPlaceActiveItem(view), nullptr);
  EXPECT_EQ(idle->GetItemState(), static_cast<UINT>(COleClientItem::loadedState));
  server.DestroyWindow();
}

TEST_F(OleClientItemTest, AnItemDeletedWhileActiveLeavesNoHookBehind) {
  ItemsDocument* document = OpenDocument();
  CView* view = ViewOf(document);
  auto* item = new COleClientItem(document);
  item->m_pView = view;
  item->OnActivate();
  BorderRecordingObject object;
  // The hook takes one reference on the object, which deleting the item must give back.
  item->m_pInPlaceFrame->SetActiveObject(&object, nullptr);
  EXPECT_EQ(object.m_refs, 1u);
  // The item is deleted here and not left to TearDown, which runs after object has gone out of
  // scope.
  delete item;
  EXPECT_EQ(view->GetParentFrame()->m_pNotifyHook, nullptr);
  EXPECT_EQ(object.m_refs, 0u);
  EXPECT_TRUE(document->GetItems().empty());
}

// In an MDI program the view sits in a child frame inside the main frame, so activation needs two
// hooks: m_pInPlaceFrame on the main frame and m_pInPlaceDoc on the child. Deactivate has to clear
// both.
TEST(OleClientItemMDITest, AnItemInAChildViewHooksTheChildAndTheMainFrame) {
  CWinApp app(_T("OleClientItemMDITests"));
  auto* main = new CMDIFrameWnd;
  ASSERT_TRUE(main->LoadFrame(IDR_TEST_MDI_MAIN));
  app.m_pMainWnd = main;
  auto* notes = new CMultiDocTemplate(IDR_TEST_MDI_NOTE, RUNTIME_CLASS(ItemsDocument), RUNTIME_CLASS(CMDIChildWnd),
                                      RUNTIME_CLASS(ItemView));
  app.AddDocTemplate(notes);
  auto* document = static_cast<ItemsDocument*>(notes->OpenDocumentFile(nullptr));
  ASSERT_NE(document, nullptr);
  CView* view = ViewOf(document);
  CFrameWnd* child = view->GetParentFrame();
  auto* item = new COleClientItem(document);
  item->m_pView = view;
  item->OnActivate();
  ASSERT_NE(item->m_pInPlaceFrame, nullptr);
  ASSERT_NE(item->m_pInPlaceDoc, nullptr);
  EXPECT_EQ(item->m_pInPlaceFrame->m_pFrameWnd, main);
  EXPECT_EQ(item->m_pInPlaceDoc->m_pFrameWnd, child);
  EXPECT_EQ(main->m_pNotifyHook, item->m_pInPlaceFrame);
  EXPECT_EQ(child->m_pNotifyHook, item->m_pInPlaceDoc);
  item->Deactivate();
  EXPECT_EQ(main->m_pNotifyHook, nullptr);
  EXPECT_EQ(child->m_pNotifyHook, nullptr);
  main->DestroyWindow();
  // The frame deletes itself with its window, so the application must not keep the pointer.
  app.m_pMainWnd = nullptr;
}

// The frame's layout hands the active object the space the bars leave,
// and the object's tools take their border through the hook.
TEST_F(OleClientItemTest, TheFramesLayoutGivesTheActiveObjectItsBorderSpace) {
  ItemsDocument* document = OpenDocument();
  CView* view = ViewOf(document);
  CFrameWnd* frame = view->GetParentFrame();
  frame->SetWindowPos(nullptr, 0, 0, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
  auto* item = new COleClientItem(document);
  item->m_pView = view;
  item->OnActivate();
  BorderRecordingObject object;
  object.m_toolHeight = 30;
  COleFrameHook* hook = item->m_pInPlaceFrame;
  hook->SetActiveObject(&object, nullptr);

  // Without the notify flag the layout leaves the hook out, so the object is not asked.
  frame->RecalcLayout(FALSE);
  EXPECT_TRUE(object.m_borders.empty());
  CRect available;
  // Read before the object takes its strip, this is the full space that ResizeBorder should be
  // offered.
  frame->NegotiateBorderSpace(CFrameWnd::borderGet, &available);
  frame->RecalcLayout(TRUE);
  ASSERT_EQ(object.m_borders.size(), 1u);
  EXPECT_EQ(object.m_borders[0], available);
  EXPECT_EQ(object.m_windows[0], static_cast<IOleInPlaceUIWindow*>(hook));
  EXPECT_EQ(object.m_requestAnswers, (std::vector<HRESULT>{S_OK}));
  // m_rectBorder holds widths for each side, so a 30 pixel strip at the top reads as (0, 30, 0,
  // 0).
  EXPECT_EQ(frame->m_rectBorder, CRect(0, 30, 0, 0));
  CRect viewRect;
  view->GetWindowRect(viewRect);
  frame->ScreenToClient(viewRect);
  EXPECT_EQ(viewRect.top, available.top + 30);

  HWND window = nullptr;
  EXPECT_EQ(hook->GetWindow(&window), S_OK);
  EXPECT_EQ(window, frame->m_hWnd);
  // One pixel more than the whole available height, the smallest request that cannot fit.
  BORDERWIDTHS tooTall = {0, available.Height() + 1, 0, 0};
  EXPECT_EQ(hook->RequestBorderSpace(&tooTall), INPLACE_E_NOTOOLSPACE);
  // Giving the space back lays the frame out again, and the object is asked
  // once more: this time it keeps no tools.
  object.m_toolHeight = 0;
  // The new layout runs inside this call. Were m_toolHeight still 30, the object would take its
  // strip again and the border would not end up empty.
  EXPECT_EQ(hook->SetBorderSpace(nullptr), S_OK);
  EXPECT_EQ(frame->m_rectBorder, CRect(0, 0, 0, 0));
  EXPECT_EQ(object.m_borders.size(), 2u);
  item->Deactivate();
  EXPECT_EQ(object.m_refs, 0u);
}

}  // namespace
