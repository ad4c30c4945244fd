/*
 * Tests OLE data transfer at two levels: a data source asked directly to fill memory or a stream
 * supplied by the caller, and a full mouse drag onto a view in the same process. Both use a
 * private clipboard format whose content contains a zero byte, so any code that treats it as a
 * string would cut it short. For the drag, a thread timer plays the user: DoDragDrop blocks in its
 * own loop, and the timer moves the mouse and releases the button from inside it.
 */
#include <afxole.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/OleSession.h"
#include "testing/win32/win32/TestWindow.h"

namespace {

// The explicit length keeps what follows the embedded zero: 4 + 1 + 9 = 14 bytes.
const std::string kRows("rows\0and cells", 14);

// Returns a movable block that the caller owns until it hands it on, here to a data source or the
// requester of a format.
HGLOBAL GlobalFromBytes(const std::string& bytes) {
  HGLOBAL hGlobal = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  std::memcpy(::GlobalLock(hGlobal), bytes.data(), bytes.size());
  ::GlobalUnlock(hGlobal);
  return hGlobal;
}

// The caller passes the size because an allocated block may be larger than what was asked for.
std::string BytesOf(HGLOBAL hGlobal, size_t size) {
  const auto* data = static_cast<const char*>(::GlobalLock(hGlobal));
  std::string bytes(data, size);
  ::GlobalUnlock(hGlobal);
  return bytes;
}

// Registering the same name again returns the same number, so source and target agree without
// sharing a variable.
CLIPFORMAT RowsFormat() { return static_cast<CLIPFORMAT>(::RegisterClipboardFormat(_T("MailMigTestRows"))); }

using wintest::OleSession;

// Rows rendered only when asked for.
class RowsSource : public COleDataSource {
 public:
  // Supplies ten bytes of text: four UTF-16 letters and a terminator, 4 * 2 + 2. FALSE for another
  // format means that it cannot be rendered.
  BOOL OnRenderGlobalData(LPFORMATETC lpFormatEtc, HGLOBAL* phGlobal) override {
    if (lpFormatEtc->cfFormat != CF_UNICODETEXT) return FALSE;
    *phGlobal = GlobalFromBytes(std::string("r\0o\0w\0s\0\0\0", 10));
    return TRUE;
  }
};

TEST(DataHereTest, TheCallersMemoryOrStreamIsFilled) {
  OleSession ole;
  ASSERT_TRUE(ole.ok());
  auto* source = new RowsSource;
  // Rows are stored ready made and the source takes over the block, while the text is only
  // promised and rendered on request.
  source->CacheGlobalData(RowsFormat(), GlobalFromBytes(kRows));
  source->DelayRenderData(CF_UNICODETEXT);
  // GetInterface adds no reference, so this pointer is not released; it stays valid until the
  // source's InternalRelease.
  auto* data = static_cast<IDataObject*>(source->GetInterface(&IID_IDataObject));

  FORMATETC rows = {RowsFormat(), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL | TYMED_ISTREAM};
  STGMEDIUM medium = {};
  medium.tymed = TYMED_HGLOBAL;
  medium.hGlobal = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 64);
  EXPECT_EQ(S_OK, data->GetDataHere(&rows, &medium));
  EXPECT_EQ(kRows, BytesOf(medium.hGlobal, kRows.size()));
  ::GlobalFree(medium.hGlobal);

  // A block too small is left alone.
  medium.hGlobal = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 4);
  // Four bytes cannot hold the 14 of the rows. The call has to fail without writing a part of
  // them.
  EXPECT_EQ(STG_E_MEDIUMFULL, data->GetDataHere(&rows, &medium));
  EXPECT_EQ(std::string(4, '\0'), BytesOf(medium.hGlobal, 4));
  ::GlobalFree(medium.hGlobal);

  // Rendered data goes into a stream, after what it holds.
  FORMATETC text = {CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_ISTREAM};
  IStream* stream = nullptr;
  ASSERT_EQ(S_OK, ::CreateStreamOnHGlobal(nullptr, TRUE, &stream));
  // Leaves the stream position at 2, so the ten rendered bytes must follow, making the 12 compared
  // below.
  stream->Write("AB", 2, nullptr);
  medium.tymed = TYMED_ISTREAM;
  medium.pstm = stream;
  EXPECT_EQ(S_OK, data->GetDataHere(&text, &medium));
  HGLOBAL streamMemory = nullptr;
  ::GetHGlobalFromStream(stream, &streamMemory);
  EXPECT_EQ(std::string("ABr\0o\0w\0s\0\0\0", 12), BytesOf(streamMemory, 12));

  FORMATETC unknown = {CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_ISTREAM};
  EXPECT_EQ(DV_E_FORMATETC, data->GetDataHere(&unknown, &medium));
  // The format is known this time but the medium is one the call cannot fill, so a different error
  // is expected than for the unknown format.
  medium.tymed = TYMED_GDI;
  EXPECT_EQ(DV_E_TYMED, data->GetDataHere(&text, &medium));
  stream->Release();
  source->InternalRelease();
}

// A view that takes the rows format as a move.
class RowsTargetView : public CView {
 public:
  std::string m_dropped;
  int m_enters = 0;

 protected:
  void OnDraw(CDC*) override {}
  DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override {
    ++m_enters;
    return OnDragOver(pDataObject, dwKeyState, point);
  }
  DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD, CPoint) override {
    return pDataObject->IsDataAvailable(RowsFormat()) ? DROPEFFECT_MOVE : DROPEFFECT_NONE;
  }
  BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT, CPoint) override {
    // The returned block belongs to the caller, so it is freed once its bytes have been copied.
    HGLOBAL rows = pDataObject->GetGlobalData(RowsFormat());
    if (rows == nullptr) return FALSE;
    // GlobalSize may report more than the 14 bytes stored, which is why the test compares only the
    // beginning.
    m_dropped = BytesOf(rows, ::GlobalSize(rows));
    ::GlobalFree(rows);
    return TRUE;
  }
};

void SendMouse(DWORD flags) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  ::SendInput(1, &input, sizeof(INPUT));
}

// Moves the mouse onto the target and lets go, from inside the drag loop.
CPoint dropPoint;
int dragSteps = 0;

void CALLBACK DragStep(HWND, UINT, UINT_PTR timer, DWORD) {
  // Acts on ticks 1, 3 and 5 and idles on those between, giving the drag loop time to handle each
  // movement before the next. At 60 milliseconds a tick, the button goes up after about 300.
  ++dragSteps;
  if (dragSteps == 1) {
    ::SetCursorPos(dropPoint.x - 5, dropPoint.y);
    SendMouse(MOUSEEVENTF_MOVE);
  } else if (dragSteps == 3) {
    ::SetCursorPos(dropPoint.x, dropPoint.y);
    SendMouse(MOUSEEVENTF_MOVE);
  } else if (dragSteps == 5) {
    SendMouse(MOUSEEVENTF_LEFTUP);
    ::KillTimer(nullptr, timer);
  }
}

TEST(DragDropTest, RowsDraggedWithTheMouseAreDroppedOnAViewOfTheSameProgram) {
  OleSession ole;
  ASSERT_TRUE(ole.ok());
  wintest::TestWindow host(SIZE{400, 240});
  auto* view = new RowsTargetView;  // deletes itself with its window
  ASSERT_TRUE(view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(200, 20, 380, 220),
                           CWnd::FromHandle(host.handle()), AFX_IDW_PANE_FIRST));
  COleDropTarget target;
  ASSERT_TRUE(target.Register(view));
  ::SetForegroundWindow(host.handle());
  wintest::pumpPendingMessages();

  // Left of the view, which begins at x = 200 in the host, so the pointer has to enter the target
  // during the drag.
  CPoint start(60, 100);
  ::ClientToScreen(host.handle(), &start);
  dropPoint = CPoint(90, 100);
  view->ClientToScreen(&dropPoint);
  ::SetCursorPos(start.x, start.y);
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  // The drag starts once this thread has seen the button go down.
  ASSERT_TRUE(wintest::pumpMessagesUntil([] { return (::GetKeyState(VK_LBUTTON) & 0x8000) != 0; }));

  auto* source = new COleDataSource;
  source->CacheGlobalData(RowsFormat(), GlobalFromBytes(kRows));
  dragSteps = 0;
  const UINT_PTR timer = ::SetTimer(nullptr, 0, 60, DragStep);
  // Does not return until the drag ends. Both effects are offered, and the view's answer settles
  // on the move.
  const DROPEFFECT effect = source->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE);
  ::KillTimer(nullptr, timer);
  // If the drag ended before the fifth tick, the simulated button is still down and would disturb
  // whatever runs next.
  if (dragSteps < 5) SendMouse(MOUSEEVENTF_LEFTUP);

  EXPECT_EQ(DROPEFFECT_MOVE, effect);
  EXPECT_GE(view->m_enters, 1);
  EXPECT_EQ(kRows, view->m_dropped.substr(0, kRows.size()));
  target.Revoke();
  source->InternalRelease();
}

}  // namespace
