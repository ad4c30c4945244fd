#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoBaseControlBar.h"

namespace {

using Log = std::vector<std::string>;

// The bars of these tests may neither float nor be resized by the user.
constexpr DWORD kFixedBar = 0;

// A frame that notes each message offered to it before translation and
// answers as the test says.
class TranslatingFrame : public CFrameWnd {
 public:
  TranslatingFrame(const char* name, Log& log) : m_name(name), m_log(log) {}
  BOOL PreTranslateMessage(MSG* /*pMsg*/) override {
    m_log.push_back(m_name);
    return m_takes;
  }
  void PostNcDestroy() override {}

  const char* m_name;
  Log& m_log;
  BOOL m_takes = FALSE;
};

// A bar in a frame that is itself a child of a top-level frame.
class BaseControlBarTranslationTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_outer.Create(nullptr, L"Outer", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    ASSERT_TRUE(m_inner.Create(nullptr, L"Inner", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &m_outer));
    ASSERT_TRUE(m_bar.CreateEx(0, AfxRegisterWndClass(0), L"Bar", WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                               CRect(0, 0, 100, 24), &m_inner, 120, kFixedBar));
  }
  void TearDown() override {
    m_outer.m_bHelpMode = FALSE;
    m_bar.DestroyWindow();
    m_outer.DestroyWindow();
    AfxDeleteTempMaps();
  }
  MSG message(UINT id) const {
    MSG msg{};
    msg.hwnd = m_bar.GetSafeHwnd();
    msg.message = id;
    msg.wParam = VK_F6;
    return msg;
  }

  Log m_log;
  TranslatingFrame m_outer{"outer", m_log};
  TranslatingFrame m_inner{"inner", m_log};
  CDovoBaseControlBar m_bar;
};

// The owner and then each frame above it may take the message, unless the
// top frame runs context help; what they leave, the bar's dialog keys take
// when it is input.
TEST_F(BaseControlBarTranslationTest, TheFramesAndThenTheDialogKeysTranslateInput) {
  const struct {
    const char* name;
    UINT message;
    BOOL innerTakes;
    BOOL helpMode;
    Log asked;
    BOOL translated;
  } cases[] = {
      {"a key nobody takes", WM_KEYDOWN, FALSE, FALSE, {"inner", "outer"}, TRUE},
      {"a key the owner takes", WM_KEYDOWN, TRUE, FALSE, {"inner"}, TRUE},
      {"a key in context help", WM_KEYDOWN, TRUE, TRUE, {}, TRUE},
      {"a message that is no input", WM_NULL, FALSE, FALSE, {"inner", "outer"}, FALSE},
      {"no input in context help", WM_NULL, TRUE, TRUE, {}, FALSE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_log.clear();
    m_inner.m_takes = test.innerTakes;
    m_outer.m_bHelpMode = test.helpMode;
    MSG msg = message(test.message);
    EXPECT_EQ(m_bar.PreTranslateMessage(&msg), test.translated);
    EXPECT_EQ(m_log, test.asked);
  }
}

// A bar that notes the printing of its parts.
class PrintingBar : public CDovoBaseControlBar {
 public:
  void DoPaint(CDC* pDC) override {
    m_log.push_back(pDC->GetSafeHdc() == m_expectedDC ? "client" : "client elsewhere");
  }
  void OnDrawNonClientForPrint(CDC* pDC) override {
    m_log.push_back(pDC->GetSafeHdc() == m_expectedDC ? "non-client" : "non-client elsewhere");
  }

  Log m_log;
  HDC m_expectedDC = nullptr;
};

TEST(BaseControlBarPrintTest, PrintingDrawsTheNonClientPartAndThenWhatTheWindowDoes) {
  const struct {
    const char* name;
    LPARAM flags;
    Log drawn;
  } cases[] = {
      {"non-client", PRF_NONCLIENT, {"non-client"}},
      {"client", PRF_CLIENT, {"client"}},
      {"both", PRF_NONCLIENT | PRF_CLIENT, {"non-client", "client"}},
  };
  wintest::TestWindow host(SIZE{200, 100});
  PrintingBar bar;
  ASSERT_TRUE(bar.CreateEx(0, AfxRegisterWndClass(0), L"Bar", WS_CHILD | WS_VISIBLE | WS_BORDER | CBRS_ALIGN_TOP,
                           CRect(0, 0, 100, 24), CWnd::FromHandle(host.handle()), 121, kFixedBar));
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateBitmap(100, 24, 1, 32, nullptr));
  CBitmap* old = dc.SelectObject(&bitmap);
  bar.m_expectedDC = dc.GetSafeHdc();
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    bar.m_log.clear();
    bar.SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), test.flags);
    EXPECT_EQ(bar.m_log, test.drawn);
  }
  dc.SelectObject(old);
  bar.DestroyWindow();
  AfxDeleteTempMaps();
}

// A bar of a template that shows a name in its edit.
class NamedBar : public CDovoBaseControlBar {
 public:
  void DoDataExchange(CDataExchange* pDX) override {
    ++m_exchanges;
    DDX_Text(pDX, 1001, m_name);
  }

  CString m_name = L"Inbox";
  int m_exchanges = 0;
};

CString ComboText(CWnd& bar, int index) {
  auto* combo = static_cast<CComboBox*>(bar.GetDlgItem(1003));
  CString text;
  if (combo != nullptr && index < combo->GetCount()) combo->GetLBText(index, text);
  return text;
}

// The template's initialisation data fills its lists, and the bar's data
// goes to its controls; their success is the answer.
TEST(BaseControlBarTemplateTest, InitialisingTheDialogFillsTheListsAndTransfersTheData) {
  wintest::TestWindow host(SIZE{400, 100});
  NamedBar bar;
  bar.m_dialogTemplate = MAKEINTRESOURCE(7302);
  ASSERT_TRUE(bar.CreateEx(0, nullptr, nullptr, WS_VISIBLE | CBRS_ALIGN_TOP, CRect(0, 0, 0, 0),
                           CWnd::FromHandle(host.handle()), 57, kFixedBar));
  CString shown;
  bar.GetDlgItemText(1001, shown);
  EXPECT_EQ(shown, L"Inbox");
  EXPECT_EQ(bar.m_exchanges, 1);
  auto* combo = static_cast<CComboBox*>(bar.GetDlgItem(1003));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->GetCount(), 2);
  EXPECT_EQ(ComboText(bar, 0), L"Mbox");
  EXPECT_EQ(ComboText(bar, 1), L"PST");

  bar.m_name = L"Sent";
  EXPECT_NE(bar.SendMessage(WM_INITDIALOG), 0);
  bar.GetDlgItemText(1001, shown);
  EXPECT_EQ(shown, L"Sent");
  bar.DestroyWindow();

  // The data names a list the template does not have.
  NamedBar damaged;
  damaged.m_dialogTemplate = MAKEINTRESOURCE(7303);
  ASSERT_TRUE(damaged.CreateEx(0, nullptr, nullptr, WS_VISIBLE | CBRS_ALIGN_TOP, CRect(0, 0, 0, 0),
                               CWnd::FromHandle(host.handle()), 58, kFixedBar));
  EXPECT_EQ(damaged.SendMessage(WM_INITDIALOG), 0);
  EXPECT_EQ(damaged.m_exchanges, 0) << "no data goes to controls whose lists could not be filled";
  damaged.DestroyWindow();
  AfxDeleteTempMaps();
}

}  // namespace
