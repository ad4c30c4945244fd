/*
 * Exercises MFC's OLE data transfer in one process: clipboard, drop target and drop source. A data
 * source offers one format as ready bytes and can render text on request, and it reports its own
 * destruction through a flag, so the tests can check that references are let go. The clipboard
 * test reads the formats back before and after a flush. The drag tests call the COM interfaces
 * directly with made-up key states and points, so no mouse or modal drag loop is involved.
 */
#include <afxole.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "testing/win32/win32/OleSession.h"
#include "testing/win32/win32/TestWindow.h"

namespace {

// Copies the bytes into a movable block, the kind the clipboard expects. The caller owns it until
// it hands it on.
HGLOBAL GlobalFromBytes(const void* data, size_t size) {
  HGLOBAL hGlobal = ::GlobalAlloc(GMEM_MOVEABLE, size);
  std::memcpy(::GlobalLock(hGlobal), data, size);
  ::GlobalUnlock(hGlobal);
  return hGlobal;
}

// Copies the whole block, zero bytes included, and leaves freeing it to the caller.
std::string BytesOf(HGLOBAL hGlobal) {
  const auto* data = static_cast<const char*>(::GlobalLock(hGlobal));
  std::string bytes(data, ::GlobalSize(hGlobal));
  ::GlobalUnlock(hGlobal);
  return bytes;
}

// The rows format of a grid, say: bytes with a zero inside.
const std::string kRows("rows\0and cells", 14);

using wintest::OleSession;

// Text rendered only when asked for; says when the clipboard lets it go.
class TextSource : public COleDataSource {
 public:
  // The flag belongs to the test and is written by the destructor, so it must outlive the source.
  explicit TextSource(bool* deleted) : m_deleted(deleted) {}
  ~TextSource() override { *m_deleted = true; }

  // MFC calls this when a format promised through DelayRenderData is asked for. The new block
  // passes to the requester, and its size counts the terminator, so it can be read as a string.
  BOOL OnRenderGlobalData(LPFORMATETC lpFormatEtc, HGLOBAL* phGlobal) override {
    if (lpFormatEtc->cfFormat != CF_UNICODETEXT) return FALSE;
    *phGlobal = GlobalFromBytes(L"rendered", sizeof(L"rendered"));
    return TRUE;
  }

 private:
  bool* m_deleted;
};

TEST(DataTransferTest, ARegisteredFormatOnTheClipboardIsReadBack) {
  OleSession ole;
  ASSERT_TRUE(ole.ok());
  const auto rowsFormat = static_cast<CLIPFORMAT>(::RegisterClipboardFormat(_T("MailMigTestRows")));
  const auto unusedFormat = static_cast<CLIPFORMAT>(::RegisterClipboardFormat(_T("MailMigTestUnused")));
  bool deleted = false;
  // On the heap because its lifetime is reference counted: it goes away with the last release and
  // not at the end of a scope.
  auto* source = new TextSource(&deleted);
  // This format is stored ready-made, while the text below is only promised and gets rendered by
  // OnRenderGlobalData.
  source->CacheGlobalData(rowsFormat, GlobalFromBytes(kRows.data(), kRows.size()));
  source->DelayRenderData(CF_UNICODETEXT);
  source->SetClipboard();
  EXPECT_EQ(COleDataSource::GetClipboardOwner(), source);

  {
    // The inner scope ends this object's hold on the clipboard data before the flush, after which
    // the source is expected to be gone.
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_TRUE(data.IsDataAvailable(rowsFormat));
    EXPECT_TRUE(data.IsDataAvailable(CF_UNICODETEXT));
    EXPECT_FALSE(data.IsDataAvailable(unusedFormat));
    EXPECT_EQ(data.GetGlobalData(unusedFormat), nullptr);

    HGLOBAL rows = data.GetGlobalData(rowsFormat);
    ASSERT_NE(rows, nullptr);
    // GlobalSize may report more than was asked for, so only the first 14 bytes are compared: four
    // letters, the zero and nine more characters.
    EXPECT_EQ(BytesOf(rows).substr(0, kRows.size()), kRows);
    ::GlobalFree(rows);

    // The same bytes seen as a file. The object is allocated for the caller, who deletes it.
    CFile* file = data.GetFileData(rowsFormat);
    ASSERT_NE(file, nullptr);
    std::string read(kRows.size(), '\0');
    EXPECT_EQ(file->Read(&read[0], static_cast<UINT>(read.size())), kRows.size());
    EXPECT_EQ(read, kRows);
    delete file;

    HGLOBAL text = data.GetGlobalData(CF_UNICODETEXT);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(static_cast<const wchar_t*>(::GlobalLock(text)), L"rendered");
    ::GlobalUnlock(text);
    ::GlobalFree(text);

    std::vector<CLIPFORMAT> formats;
    FORMATETC format;
    // The enumeration has to be started before GetNextFormat. Only the presence of the two formats
    // is checked, not their order or number.
    data.BeginEnumFormats();
    while (data.GetNextFormat(&format)) formats.push_back(format.cfFormat);
    EXPECT_NE(std::find(formats.begin(), formats.end(), rowsFormat), formats.end());
    EXPECT_NE(std::find(formats.begin(), formats.end(), CF_UNICODETEXT), formats.end());
  }

  // Flushing renders everything into the clipboard and lets the source go.
  COleDataSource::FlushClipboard();
  EXPECT_TRUE(deleted);
  EXPECT_EQ(COleDataSource::GetClipboardOwner(), nullptr);
  COleDataObject data;
  ASSERT_TRUE(data.AttachClipboard());
  // The source no longer exists here, so these bytes come from the clipboard's own copy.
  HGLOBAL rows = data.GetGlobalData(rowsFormat);
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(BytesOf(rows).substr(0, kRows.size()), kRows);
  ::GlobalFree(rows);
  data.Release();
  ::OleSetClipboard(nullptr);
}

// A view that takes the rows format: moved, or copied with Ctrl.
class DropView : public CView {
 public:
  DropView() = default;

  // Has to be set before the first drag, since it decides what the view accepts.
  CLIPFORMAT m_format = 0;
  std::string m_dropped;
  CPoint m_lastPoint;
  bool m_left = false;

 protected:
  void OnDraw(CDC*) override {}
  // Entering is answered like moving, so both steps give the same effect for the same keys and
  // data.
  DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override {
    return OnDragOver(pDataObject, dwKeyState, point);
  }
  // Returns the effect the view would like; the drop target then fits it to what the source
  // allows.
  DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override {
    m_lastPoint = point;
    if (!pDataObject->IsDataAvailable(m_format)) return DROPEFFECT_NONE;
    return (dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
  }
  BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT, CPoint) override {
    // The block is the caller's to free. A null one means the format could not be had, and the
    // drop is reported as not done.
    HGLOBAL rows = pDataObject->GetGlobalData(m_format);
    if (rows == nullptr) return FALSE;
    m_dropped = BytesOf(rows);
    ::GlobalFree(rows);
    return TRUE;
  }
  void OnDragLeave() override { m_left = true; }
};

TEST(DataTransferTest, ADropTargetAsksItsViewAndHandsOverTheData) {
  OleSession ole;
  ASSERT_TRUE(ole.ok());
  wintest::TestWindow host(SIZE{300, 200});
  auto* view = new DropView;  // deletes itself with its window
  view->m_format = static_cast<CLIPFORMAT>(::RegisterClipboardFormat(_T("MailMigTestRows")));
  ASSERT_TRUE(view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(10, 10, 210, 160),
                           CWnd::FromHandle(host.handle()), AFX_IDW_PANE_FIRST));
  COleDropTarget target;
  ASSERT_TRUE(target.Register(view));
  // Through this interface the test plays the part OLE has in a real drag.
  IDropTarget* dropTarget = target.GetDropTarget();

  bool deleted = false;
  auto* source = new TextSource(&deleted);
  source->CacheGlobalData(view->m_format, GlobalFromBytes(kRows.data(), kRows.size()));
  auto* dataObject = static_cast<IDataObject*>(source->GetInterface(&IID_IDataObject));
  bool emptyDeleted = false;
  auto* emptySource = new TextSource(&emptyDeleted);
  auto* emptyObject = static_cast<IDataObject*>(emptySource->GetInterface(&IID_IDataObject));

  // OLE hands over points in screen coordinates and the view receives client ones, so 30, 40 must
  // come back unchanged.
  CPoint screen(30, 40);
  view->ClientToScreen(&screen);
  const POINTL point = {screen.x, screen.y};
  struct Case {
    const char* what;
    IDataObject* data;
    DWORD keys;
    DWORD allowed;
    DWORD expected;
  };
  // In the third case the view asks for a move, but the source allows only a copy, so copy is the
  // result. In the last one the source lacks the rows format and the view itself declines.
  const Case cases[] = {
      {"move", dataObject, MK_LBUTTON, DROPEFFECT_COPY | DROPEFFECT_MOVE, DROPEFFECT_MOVE},
      {"copy with ctrl", dataObject, MK_LBUTTON | MK_CONTROL, DROPEFFECT_COPY | DROPEFFECT_MOVE, DROPEFFECT_COPY},
      {"move refused by the source", dataObject, MK_LBUTTON, DROPEFFECT_COPY, DROPEFFECT_COPY},
      {"nothing allowed", dataObject, MK_LBUTTON, DROPEFFECT_NONE, DROPEFFECT_NONE},
      {"format missing", emptyObject, MK_LBUTTON, DROPEFFECT_COPY | DROPEFFECT_MOVE, DROPEFFECT_NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view->m_dropped.clear();
    view->m_left = false;
    // The effect goes in as what the source allows and comes out as what was chosen, so it is
    // reset before each call.
    DWORD effect = c.allowed;
    EXPECT_EQ(dropTarget->DragEnter(c.data, c.keys, point, &effect), S_OK);
    EXPECT_EQ(effect, c.expected);
    EXPECT_EQ(view->m_lastPoint, CPoint(30, 40));
    effect = c.allowed;
    EXPECT_EQ(dropTarget->DragOver(c.keys, point, &effect), S_OK);
    EXPECT_EQ(effect, c.expected);
    effect = c.allowed;
    EXPECT_EQ(dropTarget->Drop(c.data, c.keys, point, &effect), S_OK);
    EXPECT_EQ(effect, c.expected);
    // The record was cleared at the top of the loop, so a refused drop must leave it empty.
    EXPECT_EQ(view->m_dropped, c.expected != DROPEFFECT_NONE ? kRows : std::string());
  }

  {
    DWORD effect = DROPEFFECT_COPY;
    dropTarget->DragEnter(dataObject, MK_LBUTTON, point, &effect);
    EXPECT_EQ(dropTarget->DragLeave(), S_OK);
    EXPECT_TRUE(view->m_left);
    EXPECT_TRUE(view->m_dropped.empty());
  }

  target.Revoke();
  // One release per source must be enough to delete it, which shows that the drop target kept no
  // reference to the data.
  source->InternalRelease();
  emptySource->InternalRelease();
  EXPECT_TRUE(deleted);
  EXPECT_TRUE(emptyDeleted);
}

TEST(DataTransferTest, TheDropSourceDropsOnReleaseAndCancelsOnEscapeOrTheOtherButton) {
  COleDropSource dropSource;
  ASSERT_TRUE(dropSource.OnBeginDrag(nullptr));
  IDropSource* source = dropSource.GetDropSource();
  struct Case {
    BOOL escape;
    DWORD keys;
    HRESULT expected;
  };
  // S_OK means the drag goes on. Shift changes nothing, letting go of the left button drops, and
  // either Escape or the right button cancels even with the left one still down.
  const Case cases[] = {
      {FALSE, MK_LBUTTON, S_OK},
      {FALSE, MK_LBUTTON | MK_SHIFT, S_OK},
      {FALSE, 0, DRAGDROP_S_DROP},
      {TRUE, MK_LBUTTON, DRAGDROP_S_CANCEL},
      {FALSE, MK_LBUTTON | MK_RBUTTON, DRAGDROP_S_CANCEL},
  };
  for (const Case& c : cases)
    EXPECT_EQ(source->QueryContinueDrag(c.escape, c.keys), c.expected) << c.escape << " " << c.keys;
  // This answer leaves the drawing of the cursor to OLE.
  EXPECT_EQ(source->GiveFeedback(DROPEFFECT_COPY), DRAGDROP_S_USEDEFAULTCURSORS);
}

}  // namespace
