#include <afxole.h>
#include <afxwin.h>
#include <gtest/gtest.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "testing/win32/win32/ImportSlots.h"
#include "testing/win32/win32/InputSeam.h"
#include "testing/win32/win32/OleSession.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/menus/CDovoToolbarDropSource.h"
#include "ui/menus/CDovoToolbarDropTarget.h"

namespace {

constexpr UINT kDropped = 201;
constexpr UINT kMoveCursor = 16146;
constexpr UINT kCopyCursor = 16004;
constexpr UINT kRemoveCursor = 16133;

// A toolbar whose drop target the tests drive through OLE's interface.
class DropBar : public CDovoToolBar {
 public:
  using CDovoToolBar::m_dropTarget;
};

enum class Payload { button, text, files };

HGLOBAL GlobalCopy(const void* bytes, SIZE_T size) {
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  std::memcpy(::GlobalLock(memory), bytes, size);
  ::GlobalUnlock(memory);
  return memory;
}

// A data source offering a dragged button, a text or a list of files, as
// the drag loop hands it to the drop target; released with the object.
class DragSource {
 public:
  explicit DragSource(Payload payload) {
    if (payload == Payload::button) {
      CDovoToolbarButton(kDropped, -1, L"Dropped").PrepareDrag(*m_source);
    } else if (payload == Payload::text) {
      static const wchar_t text[] = L"Dropped";
      m_source->CacheGlobalData(CF_UNICODETEXT, GlobalCopy(text, sizeof(text)));
    } else {
      // A DROPFILES header and one name, ended by two nulls.
      std::vector<BYTE> files(sizeof(DROPFILES) + sizeof(L"C:\\a.txt") + sizeof(wchar_t));
      auto* header = reinterpret_cast<DROPFILES*>(files.data());
      header->pFiles = sizeof(DROPFILES);
      header->fWide = TRUE;
      std::memcpy(files.data() + sizeof(DROPFILES), L"C:\\a.txt", sizeof(L"C:\\a.txt"));
      m_source->CacheGlobalData(CF_HDROP, GlobalCopy(files.data(), files.size()));
    }
  }
  ~DragSource() { m_source->InternalRelease(); }
  DragSource(const DragSource&) = delete;
  DragSource& operator=(const DragSource&) = delete;

  IDataObject* object() const { return static_cast<IDataObject*>(m_source->GetInterface(&IID_IDataObject)); }

 private:
  COleDataSource* m_source = new COleDataSource;
};

// A toolbar of two buttons in a window of its own.
class ToolbarDropTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_ole.ok());
    m_bar.m_dwBarStyle = CBRS_ALIGN_TOP;
    ASSERT_TRUE(m_bar.CWnd::Create(nullptr, L"Standard", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 30),
                                   CWnd::FromHandle(m_host.handle()), 0xE800));
    m_bar.InsertButton(new CDovoToolbarButton(101, -1, L"One"));
    m_bar.InsertButton(new CDovoToolbarButton(102, -1, L"Two"));
    m_bar.AdjustLocations();
  }
  void TearDown() override {
    CDovoToolBar::m_bCustomizeMode = FALSE;
    CDovoToolBar::GetDropSource().m_bDeleteOnDrop = TRUE;
    m_bar.DestroyWindow();
  }

  // Enters the bar at the left edge of its second button and lets go there;
  // the effects the target answered.
  std::vector<DWORD> DragAndDrop(const DragSource& data, DWORD keys) {
    CPoint point = m_bar.GetButton(1)->m_rect.TopLeft() + CSize(2, 4);
    m_bar.ClientToScreen(&point);
    IDropTarget* target = m_bar.m_dropTarget.GetDropTarget();
    DWORD entered = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target->DragEnter(data.object(), keys, POINTL{point.x, point.y}, &entered);
    DWORD dropped = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target->Drop(data.object(), keys, POINTL{point.x, point.y}, &dropped);
    return {entered, dropped};
  }
  std::vector<UINT> Commands() const {
    std::vector<UINT> commands;
    for (int index = 0; index < m_bar.GetCount(); ++index) commands.push_back(m_bar.GetButton(index)->m_nID);
    return commands;
  }

  wintest::OleSession m_ole;
  wintest::TestWindow m_host{SIZE{320, 120}};
  DropBar m_bar;
};

TEST_F(ToolbarDropTest, OnlyADraggedButtonLandsAndOnlyInCustomizeMode) {
  const std::vector<UINT> untouched = {101, 102};
  const std::vector<UINT> landed = {101, kDropped, 102};
  const struct {
    const char* name;
    BOOL customize;
    Payload payload;
    DWORD keys;
    DWORD effect;
    std::vector<UINT> commands;
  } cases[] = {
      {"a button", TRUE, Payload::button, MK_LBUTTON, DROPEFFECT_MOVE, landed},
      {"a button with Ctrl", TRUE, Payload::button, MK_LBUTTON | MK_CONTROL, DROPEFFECT_COPY, landed},
      {"a text", TRUE, Payload::text, MK_LBUTTON, DROPEFFECT_NONE, untouched},
      {"files", TRUE, Payload::files, MK_LBUTTON, DROPEFFECT_NONE, untouched},
      {"a button outside customize mode", FALSE, Payload::button, MK_LBUTTON, DROPEFFECT_NONE, untouched},
      {"a text outside customize mode", FALSE, Payload::text, MK_LBUTTON, DROPEFFECT_NONE, untouched},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoToolBar::m_bCustomizeMode = test.customize;
    const DragSource data(test.payload);
    EXPECT_EQ(DragAndDrop(data, test.keys), (std::vector<DWORD>{test.effect, test.effect}));
    EXPECT_EQ(Commands(), test.commands);
    if (m_bar.GetCount() > 2) m_bar.RemoveButton(1);
  }
}

// Whatever the mode, a drag leaving the bar takes the bar's mark away and
// tells the drop source that the pointer is over no toolbar.
TEST_F(ToolbarDropTest, TheBarAlwaysHearsTheDragLeave) {
  CDovoToolbarDropSource& source = CDovoToolBar::GetDropSource();
  for (const BOOL customize : {TRUE, FALSE}) {
    CDovoToolBar::m_bCustomizeMode = customize;
    source.m_bDeleteOnDrop = FALSE;
    m_bar.m_dropMarkRect = CRect(10, 0, 16, 20);
    m_bar.m_dropTarget.GetDropTarget()->DragLeave();
    EXPECT_TRUE(source.m_bDeleteOnDrop) << customize;
    EXPECT_TRUE(m_bar.m_dropMarkRect.IsRectEmpty()) << customize;
  }
}

// Copy and move show their cursors; anything else, over a bar or off every
// bar, would remove the button and shows the remove cursor.
TEST_F(ToolbarDropTest, TheCursorSaysWhatLettingGoWouldDo) {
  const auto libraryCursor = [](UINT id) { return ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id)); };
  const struct {
    const char* name;
    DROPEFFECT effect;
    UINT cursor;
  } cases[] = {
      {"move", DROPEFFECT_MOVE, kMoveCursor},
      {"copy", DROPEFFECT_COPY, kCopyCursor},
      {"move while the target scrolls", DROPEFFECT_MOVE | DROPEFFECT_SCROLL, kMoveCursor},
      {"none", DROPEFFECT_NONE, kRemoveCursor},
  };
  CDovoToolbarDropSource source;
  wintest::InputSeam seam;
  ASSERT_TRUE(seam.installed());
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ASSERT_NE(libraryCursor(test.cursor), nullptr);
    seam.clear();
    EXPECT_EQ(source.GetDropSource()->GiveFeedback(test.effect), S_OK);
    EXPECT_EQ(seam.cursorsSet(), std::vector<HCURSOR>{libraryCursor(test.cursor)});
  }
}

// Off every bar the remove cursor shows at once; Escape is noted and ends
// the drag.
TEST_F(ToolbarDropTest, OffEveryBarTheDragShowsTheRemoveCursorAndNotesEscape) {
  const HCURSOR remove = ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kRemoveCursor));
  const struct {
    const char* name;
    BOOL offEveryBar;
    BOOL escape;
    std::vector<HCURSOR> cursors;
  } cases[] = {
      {"over a bar", FALSE, FALSE, {}},
      {"off every bar", TRUE, FALSE, {remove}},
      {"Escape over a bar", FALSE, TRUE, {}},
      {"Escape off every bar", TRUE, TRUE, {remove}},
  };
  CDovoToolbarDropSource source;
  wintest::InputSeam seam;
  ASSERT_TRUE(seam.installed());
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    source.m_bDeleteOnDrop = test.offEveryBar;
    seam.clear();
    const HRESULT result = source.GetDropSource()->QueryContinueDrag(test.escape, MK_LBUTTON);
    if (test.escape) {
      EXPECT_EQ(result, DRAGDROP_S_CANCEL);
    }
    EXPECT_EQ(source.m_bEscapePressed, test.escape);
    EXPECT_EQ(seam.cursorsSet(), test.cursors);
  }
}

// Lets the real mouse button go at the program's first request for a drag
// cursor, as a user who moved the button where they wanted it; and after ten
// seconds anyway, so that a drag that never asks ends.
class ReleaseAtFirstDragCursor {
 public:
  ReleaseAtFirstDragCursor() : m_slots(wintest::importSlotsOf(wintest::userFunction("LoadCursorW"))) {
    s_released = false;
    wintest::pointImportSlots(m_slots, reinterpret_cast<void*>(&Load));
  }
  ~ReleaseAtFirstDragCursor() {
    ::SetEvent(m_done);
    m_watchdog.join();
    ::CloseHandle(m_done);
    wintest::pointImportSlots(m_slots, wintest::userFunction("LoadCursorW"));
  }
  ReleaseAtFirstDragCursor(const ReleaseAtFirstDragCursor&) = delete;
  ReleaseAtFirstDragCursor& operator=(const ReleaseAtFirstDragCursor&) = delete;

  bool installed() const { return !m_slots.empty(); }
  static void Mouse(DWORD flags) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    ::SendInput(1, &input, sizeof(input));
  }

 private:
  static HCURSOR WINAPI Load(HINSTANCE instance, LPCWSTR name) {
    const UINT ids[] = {kMoveCursor, kCopyCursor, kRemoveCursor};
    const auto id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name));
    if (IS_INTRESOURCE(name) && std::find(std::begin(ids), std::end(ids), id) != std::end(ids) && !s_released) {
      s_released = true;
      Mouse(MOUSEEVENTF_LEFTUP);
    }
    using LoadFunction = HCURSOR(WINAPI*)(HINSTANCE, LPCWSTR);
    return reinterpret_cast<LoadFunction>(wintest::userFunction("LoadCursorW"))(instance, name);
  }

  static inline bool s_released = false;
  std::vector<void**> m_slots;
  HANDLE m_done = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread m_watchdog{[this] {
    if (::WaitForSingleObject(m_done, 10000) != WAIT_OBJECT_0) Mouse(MOUSEEVENTF_LEFTUP);
  }};
};

// A whole drag through the system's drag loop with the real mouse: a button
// of the first bar picked up in customize mode and let go over the second
// bar moves there.
TEST_F(ToolbarDropTest, ALiveDragMovesAButtonToAnotherBar) {
  const struct {
    const char* name;
    std::vector<UINT> first;
    std::vector<UINT> second;
  } cases[] = {
      {"moved", {102}, {301, 101}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    DropBar second;
    second.m_dwBarStyle = CBRS_ALIGN_TOP;
    ASSERT_TRUE(second.CWnd::Create(nullptr, L"Second", WS_CHILD | WS_VISIBLE, CRect(0, 60, 300, 90),
                                    CWnd::FromHandle(m_host.handle()), 0xE801));
    second.InsertButton(new CDovoToolbarButton(301, -1, L"Three"));
    second.AdjustLocations();
    m_bar.RemoveAllButtons();
    m_bar.InsertButton(new CDovoToolbarButton(101, -1, L"One"));
    m_bar.InsertButton(new CDovoToolbarButton(102, -1, L"Two"));
    m_bar.AdjustLocations();
    CDovoToolBar::m_bCustomizeMode = TRUE;
    ::UpdateWindow(m_host.handle());

    // Let go right of Three.
    CPoint target = second.GetButton(0)->m_rect.CenterPoint() + CSize(second.GetButton(0)->m_rect.Width() / 2 - 1, 0);
    second.ClientToScreen(&target);
    ::SetCursorPos(target.x, target.y);
    wintest::InputSeam seam;
    ASSERT_TRUE(seam.installed());
    seam.setCursorPos(target);
    seam.press(VK_LBUTTON);
    {
      ReleaseAtFirstDragCursor release;
      ASSERT_TRUE(release.installed());
      ReleaseAtFirstDragCursor::Mouse(MOUSEEVENTF_LEFTDOWN);
      const CPoint press = m_bar.GetButton(0)->m_rect.CenterPoint();
      m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.x, press.y));
    }
    seam.release(VK_LBUTTON);

    std::vector<UINT> first;
    for (int index = 0; index < m_bar.GetCount(); ++index) first.push_back(m_bar.GetButton(index)->m_nID);
    std::vector<UINT> onSecond;
    for (int index = 0; index < second.GetCount(); ++index) onSecond.push_back(second.GetButton(index)->m_nID);
    EXPECT_EQ(first, test.first);
    EXPECT_EQ(onSecond, test.second);
    second.DestroyWindow();
  }
}

}  // namespace
