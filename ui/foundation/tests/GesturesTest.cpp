/*
 * Checks the gesture settings table, the dispatch of gesture messages to handlers, and the manager
 * when system functions are missing. The dispatch tests need no touch input: the fixture points
 * the shared dovoGestureManager at FakeSystem, and Send() passes the address of a prepared
 * GESTUREINFO as the gesture handle, which FakeSystem turns back into the record. Results show up
 * in two logs, handler calls in RecordingGestures and system requests in FakeSystem. Gesture state
 * carries over from one Send() to the next within a test, so the order of the calls matters.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGestureBase.h"
#include "ui/foundation/CDovoGestureConfig.h"
#include "ui/foundation/CDovoGestureManager.h"

namespace {

struct Row {
  DWORD id;
  DWORD want;
  DWORD block;
};

// Copies the settings into rows that can be compared and printed, since GESTURECONFIG has no
// operator== of its own.
std::vector<Row> Rows(const CDovoGestureConfig& config) {
  std::vector<Row> rows;
  for (int i = 0; i < config.GetCount(); ++i) {
    const GESTURECONFIG& entry = config.GetConfigs()[i];
    rows.push_back({entry.dwID, entry.dwWant, entry.dwBlock});
  }
  return rows;
}

// This operator and the one below sit in the same namespace as Row, so the vector comparison and
// googletest's printer find them through argument-dependent lookup.
bool operator==(const Row& a, const Row& b) { return a.id == b.id && a.want == b.want && a.block == b.block; }

std::ostream& operator<<(std::ostream& out, const Row& row) {
  return out << "{" << row.id << ", want " << row.want << ", block " << row.block << "}";
}

TEST(GestureConfigTest, StartsWithTheFiveRows) {
  // For GID_PAN, 26 is 2 + 8 + 16, which is vertical single-finger panning, the gutter and
  // inertia; the blocked 4 is horizontal single-finger panning.
  const std::vector<Row> expected = {
      {GID_ZOOM, 1, 0}, {GID_PAN, 26, 4}, {GID_ROTATE, 0, 1}, {GID_TWOFINGERTAP, 1, 0}, {GID_PRESSANDTAP, 1, 0}};
  EXPECT_EQ(Rows(CDovoGestureConfig()), expected);
}

TEST(GestureConfigTest, ModifyAndPanSettings) {
  const struct {
    const char* what;
    void (*change)(CDovoGestureConfig&);
    // The GID_PAN row after the change. In the first three cases want and block split the bits 2,
    // 4, 8 and 16, which add up to 30, so wanting 6 blocks 24. In the last case bit 8 is both
    // wanted and blocked and ends up in neither, so want falls from 26 to 18.
    Row pan;
  } cases[] = {
      {"pan all", [](CDovoGestureConfig& c) { c.EnablePan(TRUE, GC_PAN); }, {GID_PAN, 30, 0}},
      {"pan vertical and horizontal", [](CDovoGestureConfig& c) { c.EnablePan(TRUE, 6); }, {GID_PAN, 6, 24}},
      {"pan off", [](CDovoGestureConfig& c) { c.EnablePan(FALSE, 0); }, {GID_PAN, 0, 30}},
      {"bit in want and block", [](CDovoGestureConfig& c) { c.Modify(GID_PAN, 8, 8); }, {GID_PAN, 18, 4}},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh table; the last expected row depends on the initial 26 and 4.
    CDovoGestureConfig config;
    c.change(config);
    EXPECT_EQ(Rows(config)[1], c.pan) << c.what;
  }
  CDovoGestureConfig config;
  EXPECT_TRUE(config.EnableRotate(TRUE));
  EXPECT_EQ(Rows(config)[2], (Row{GID_ROTATE, 1, 0}));
  // Neither GID_BEGIN nor 8 is among the five rows, so Modify has nothing to change and reports
  // failure.
  EXPECT_FALSE(config.Modify(GID_BEGIN, 1, 0));
  EXPECT_FALSE(config.Modify(8, 1, 0));
}

// Gesture functions that hand out the records a test prepared and log what
// the gesture code asks of the system.
struct FakeSystem {
  // The system calls these functions without any object, so they reach the logs through this
  // pointer. SetUp must set it before the first gesture is sent.
  static FakeSystem* s_current;
  std::vector<HGESTUREINFO> closed;
  std::vector<CString> feedback;

  static BOOL WINAPI GetInfo(HGESTUREINFO handle, PGESTUREINFO info) {
    const GESTUREINFO* prepared = reinterpret_cast<const GESTUREINFO*>(handle);
    // The caller has to fill in cbSize before asking, as the real GetGestureInfo demands; a
    // gesture code that forgot it would fail here too.
    if (prepared == nullptr || info->cbSize != sizeof(GESTUREINFO)) return FALSE;
    *info = *prepared;
    return TRUE;
  }
  static BOOL WINAPI Close(HGESTUREINFO handle) {
    s_current->closed.push_back(handle);
    return TRUE;
  }
  static BOOL WINAPI Begin(HWND) { return Log(L"begin"); }
  static BOOL WINAPI End(HWND, BOOL animate) { return Log(animate ? L"end animated" : L"end"); }
  static BOOL WINAPI Update(HWND, LONG x, LONG y, BOOL inertia) {
    CString text;
    // The inertia argument is logged as its raw number rather than as yes or no, so the expected
    // text shows exactly what was passed.
    text.Format(L"update %ld %ld %d", x, y, inertia);
    return Log(text);
  }
  static BOOL Log(const CString& text) {
    s_current->feedback.push_back(text);
    return TRUE;
  }
};
FakeSystem* FakeSystem::s_current = nullptr;

// Records the handler calls; consumes them when told to.
class RecordingGestures : public CDovoGestureBase {
 public:
  BOOL consume = TRUE;
  // Written to the overPan output of each pan call, to play a handler that was dragged past its
  // limit.
  CSize overPanToLeave = CSize(0, 0);
  std::vector<CString> calls;

  BOOL OnGestureZoom(CPoint center, double factor) override { return Record(L"zoom %d,%d %.2f", center, factor); }
  BOOL OnGesturePan(CPoint previous, CPoint current, CSize& overPan) override {
    CString text;
    text.Format(L"pan %d,%d -> %d,%d", previous.x, previous.y, current.x, current.y);
    calls.push_back(text);
    overPan = overPanToLeave;
    return consume;
  }
  BOOL OnGestureRotate(CPoint center, double angle) override { return Record(L"rotate %d,%d %.3f", center, angle); }
  BOOL OnGestureTwoFingerTap(CPoint point) override { return Record(L"tap %d,%d %.0f", point, 0); }
  BOOL OnGesturePressAndTap(CPoint point, long delta) override {
    return Record(L"press %d,%d %.0f", point, static_cast<double>(delta));
  }

 private:
  // Format takes variable arguments and cannot check them, so every format passed here must name
  // two integers and then a double. That is why the tap logs a trailing 0 and the press converts
  // its long.
  BOOL Record(LPCWSTR format, CPoint point, double value) {
    CString text;
    text.Format(format, point.x, point.y, value);
    calls.push_back(text);
    return consume;
  }
};

class GestureBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The whole manager is copied, so TearDown can put back all the real function pointers at
    // once, whatever a test replaced or cleared.
    m_saved = dovoGestureManager;
    FakeSystem::s_current = &m_system;
    dovoGestureManager.m_pfnGetGestureInfo = &FakeSystem::GetInfo;
    dovoGestureManager.m_pfnCloseGestureInfoHandle = &FakeSystem::Close;
    dovoGestureManager.m_pfnBeginPanningFeedback = &FakeSystem::Begin;
    dovoGestureManager.m_pfnEndPanningFeedback = &FakeSystem::End;
    dovoGestureManager.m_pfnUpdatePanningFeedback = &FakeSystem::Update;
    ASSERT_NE(m_testWindow.handle(), nullptr);
    m_window.Attach(m_testWindow.handle());
  }
  void TearDown() override {
    // The window belongs to m_testWindow. If m_window were still attached when destroyed, its
    // destructor would destroy that window as well.
    m_window.Detach();
    dovoGestureManager = m_saved;
  }

  // Sends one gesture at screen point (x, y), which is the client point
  // (x - origin.x, y - origin.y).
  BOOL Send(DWORD id, ULONGLONG arguments, DWORD flags = 0, int x = 0, int y = 0) {
    // The record has to outlive this call because its address serves as the gesture handle, which
    // tests compare with the closed ones later.
    m_records.emplace_back();
    GESTUREINFO& info = m_records.back();
    ZeroMemory(&info, sizeof(info));
    info.cbSize = sizeof(info);
    info.dwID = id;
    info.dwFlags = flags;
    info.ullArguments = arguments;
    CPoint origin(0, 0);
    // Gesture locations are in screen coordinates, so the client origin is added to let tests
    // state client points wherever the window happens to be.
    m_window.ClientToScreen(&origin);
    info.ptsLocation.x = static_cast<SHORT>(origin.x + x);
    info.ptsLocation.y = static_cast<SHORT>(origin.y + y);
    return m_gestures.ProcessGestureEvent(&m_window, 0, reinterpret_cast<LPARAM>(&info));
  }

  CDovoGestureManager m_saved = CDovoGestureManager();
  FakeSystem m_system;
  wintest::TestWindow m_testWindow{SIZE{200, 150}};
  CWnd m_window;
  RecordingGestures m_gestures;
  std::vector<GESTUREINFO> m_records = std::vector<GESTUREINFO>();

 public:
  // Handles are addresses of vector elements. Reserving room up front keeps the vector from moving
  // them, as long as a test sends no more than 32 gestures.
  GestureBaseTest() { m_records.reserve(32); }
};

TEST_F(GestureBaseTest, AZoomBeforeBeginGoesToDefaultProcessing) {
  // TRUE means that the message should go on to default processing, which then owns the handle;
  // hence nothing may have been closed.
  EXPECT_TRUE(Send(GID_ZOOM, 200));
  EXPECT_TRUE(m_gestures.calls.empty());
  EXPECT_TRUE(m_system.closed.empty());
}

TEST_F(GestureBaseTest, AConsumingHandlerClosesTheHandleAndStopsDefaultProcessing) {
  EXPECT_TRUE(Send(GID_BEGIN, 100, GF_BEGIN, 10, 20));
  // The argument of GID_BEGIN is the starting distance, so the factor is 150 / 100 = 1.50.
  EXPECT_FALSE(Send(GID_ZOOM, 150, 0, 11, 21));
  ASSERT_EQ(m_gestures.calls.size(), 1u);
  EXPECT_EQ(m_gestures.calls[0], L"zoom 11,21 1.50");
  // Just the zoom's handle is closed; GID_BEGIN went on to default processing with its handle
  // open.
  ASSERT_EQ(m_system.closed.size(), 1u);
  EXPECT_EQ(m_system.closed[0], reinterpret_cast<HGESTUREINFO>(&m_records.back()));

  // The next zoom is relative to the last one.
  EXPECT_FALSE(Send(GID_ZOOM, 300, 0, 12, 22));
  EXPECT_EQ(m_gestures.calls.back(), L"zoom 12,22 2.00");
}

TEST_F(GestureBaseTest, AHandlerThatDeclinesLeavesTheHandleToDefaultProcessing) {
  m_gestures.consume = FALSE;
  Send(GID_BEGIN, 100);
  EXPECT_TRUE(Send(GID_TWOFINGERTAP, 0, 0, 5, 6));
  // The delta is the low 32 bits of the argument, 7; the 5 in the upper half must not reach the
  // handler.
  EXPECT_TRUE(Send(GID_PRESSANDTAP, 0x500000007ULL, 0, 5, 6));
  EXPECT_EQ(m_gestures.calls, (std::vector<CString>{L"tap 5,6 0", L"press 5,6 7"}));
  EXPECT_TRUE(m_system.closed.empty());
}

TEST_F(GestureBaseTest, PanPassesThePreviousPointAndDrivesTheFeedback) {
  Send(GID_BEGIN, 0, GF_BEGIN, 30, 40);
  // The first pan starts from the GID_BEGIN location, 30,40. Its GF_BEGIN flag starts the
  // feedback, and with no over-pan there is no update.
  Send(GID_PAN, 0, GF_BEGIN, 32, 44);
  m_gestures.overPanToLeave = CSize(3, -2);
  Send(GID_PAN, 0, GF_INERTIA, 35, 50);
  m_gestures.overPanToLeave = CSize(0, 0);
  Send(GID_PAN, 0, GF_END, 36, 51);
  EXPECT_EQ(m_gestures.calls,
            (std::vector<CString>{L"pan 30,40 -> 32,44", L"pan 32,44 -> 35,50", L"pan 35,50 -> 36,51"}));
  // The final 2 of the update is GF_INERTIA, passed through as it stands. The last pan reports no
  // over-pan, so GF_END brings only the end call.
  EXPECT_EQ(m_system.feedback, (std::vector<CString>{L"begin", L"update 3 -2 2", L"end animated"}));
}

TEST_F(GestureBaseTest, RotateSkipsItsBeginAndEndResetsTheGesture) {
  Send(GID_BEGIN, 0);
  EXPECT_TRUE(Send(GID_ROTATE, 0x8000, GF_BEGIN));
  EXPECT_TRUE(m_gestures.calls.empty());
  // The change is the earlier argument less the later one, 0x8000 - 0x7000 = 0x1000, which makes
  // the logged angle -5.498.
  EXPECT_FALSE(Send(GID_ROTATE, 0x7000));
  ASSERT_EQ(m_gestures.calls.size(), 1u);
  // A change of 0x1000 of 65535 steps over 4 pi, less 2 pi.
  const double expected = 0x1000 / 65535.0 * 4.0 * 3.14159265 - 6.2831853;
  CString text;
  text.Format(L"rotate 0,0 %.3f", expected);
  EXPECT_EQ(m_gestures.calls[0], text);

  // GID_END clears the remembered state, so the zoom after it is treated like one that came before
  // any GID_BEGIN.
  EXPECT_TRUE(Send(GID_END, 0));
  EXPECT_TRUE(Send(GID_ZOOM, 200));
  EXPECT_EQ(m_gestures.calls.size(), 1u);
}

TEST_F(GestureBaseTest, WithoutTheSystemFunctionsEveryGestureGoesToDefaultProcessing) {
  // Without a way to read the record, not even the kind of gesture is known, so nothing may be
  // handled or closed. TearDown restores both pointers.
  dovoGestureManager.m_pfnGetGestureInfo = nullptr;
  dovoGestureManager.m_pfnCloseGestureInfoHandle = nullptr;
  for (DWORD id : {GID_BEGIN, GID_ZOOM, GID_PAN, GID_ROTATE, GID_TWOFINGERTAP, GID_PRESSANDTAP, GID_END}) {
    EXPECT_TRUE(Send(id, 100)) << id;
  }
  EXPECT_TRUE(m_gestures.calls.empty());
  EXPECT_TRUE(m_system.closed.empty());
}

TEST(GestureManagerTest, MissingFunctionsFailAndLoadedModulesComeFromTheSystemDirectory) {
  CDovoGestureManager manager;
  wchar_t systemDirectory[MAX_PATH], modulePath[MAX_PATH];
  ::GetSystemDirectoryW(systemDirectory, MAX_PATH);
  ASSERT_NE(manager.m_moduleUser32, nullptr);
  ::GetModuleFileNameW(manager.m_moduleUser32, modulePath, MAX_PATH);
  // Comparing only the length of the directory name accepts a file anywhere below it, and ignoring
  // case allows for paths reported with different capitals.
  EXPECT_EQ(_wcsnicmp(modulePath, systemDirectory, wcslen(systemDirectory)), 0) << CStringA(modulePath).GetString();

  // Only this local manager is changed. With the pointers cleared, both wrappers must return FALSE
  // instead of calling through null.
  manager.m_pfnSetGestureConfig = nullptr;
  manager.m_pfnUpdatePanningFeedback = nullptr;
  CDovoGestureConfig config;
  EXPECT_FALSE(manager.SetGestureConfig(nullptr, config));
  EXPECT_FALSE(manager.UpdatePanningFeedback(nullptr, 1, 1, FALSE));
}

}  // namespace
