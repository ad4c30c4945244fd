/*
 * Runs MFC's DDX and DDV routines against a real dialog and checks both the values they deliver
 * and the message boxes they show. A test hands Save a text and an exchange function; Save puts
 * the text in the control, installs a hook and calls UpdateData, which runs the function through
 * DoDataExchange. A refused value opens a modal box, and the hook reads and dismisses it so that
 * the call can return. The text caught travels back through a static string, so only one catcher
 * may be active at a time.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/mfc/tests/DialogResourceIds.h"

namespace {

// Catches the message box a failed check shows as it is activated, keeps
// its text and closes it.
class PromptCatcher {
 public:
  // Clearing the text first means an empty string afterwards stands for no prompt.
  PromptCatcher() {
    s_caught.Empty();
    // The hook is limited to the current thread, which is where UpdateData opens its box.
    m_hHook = ::SetWindowsHookEx(WH_CBT, Hook, nullptr, ::GetCurrentThreadId());
  }
  ~PromptCatcher() { ::UnhookWindowsHookEx(m_hHook); }
  PromptCatcher(const PromptCatcher&) = delete;
  PromptCatcher& operator=(const PromptCatcher&) = delete;

  // Static because the hook procedure is a plain callback that receives no object pointer.
  static CString s_caught;

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
      auto hWnd = reinterpret_cast<HWND>(wParam);
      // Other windows may be activated while the hook is in place; those without a child of this
      // id are left alone.
      if (HWND hWndText = ::GetDlgItem(hWnd, 0xFFFF)) {
        TCHAR text[256] = {};
        ::GetWindowText(hWndText, text, 256);
        // The OK command that follows is posted and not sent, so it waits in the queue until the
        // box runs its message loop after this hook has returned.
        s_caught = text;
        ::PostMessage(hWnd, WM_COMMAND, IDOK, 0);
      }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
  }

  HHOOK m_hHook;
};

CString PromptCatcher::s_caught;

// The fields dialog with an exchange the test chooses.
class ExchangeDialog : public CDialog {
 public:
  ExchangeDialog() : CDialog(IDD_TEST_FIELDS) {}
  // Runs in both directions, for saving and for showing. What it captures by reference must still
  // be alive when UpdateData is called.
  std::function<void(CDataExchange*)> m_exchange;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    // Creating the dialog can already run an exchange before a test has chosen one, and calling an
    // empty std::function would throw.
    if (m_exchange) m_exchange(pDX);
  }
};

class DataExchangePrompt : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_dialog.Create(IDD_TEST_FIELDS)); }
  void TearDown() override { m_dialog.DestroyWindow(); }

  // Whether saving the text through the exchange succeeds, and the prompt
  // the user saw when it did not.
  bool Save(LPCTSTR text, std::function<void(CDataExchange*)> exchange, CString& prompt) {
    m_dialog.m_exchange = std::move(exchange);
    m_dialog.SetDlgItemText(IDC_TEST_COUNT, text);
    // The catcher must be in place before UpdateData, which does not return from a failed check
    // until the box is closed.
    PromptCatcher catcher;
    const bool saved = m_dialog.UpdateData(TRUE) != FALSE;
    prompt = PromptCatcher::s_caught;
    return saved;
  }

  ExchangeDialog m_dialog;
};

TEST_F(DataExchangePrompt, WrongNumbersAreRefusedWithTheUsualPrompts) {
  int nInt = 0;
  UINT nUInt = 0;
  BYTE nByte = 0;
  short nShort = 0;
  double dbl = 0;
  float flt = 0;
  // The order matters: DDX_Text first fills the variable from the control, then the DDV call
  // checks the new value.
  auto intInRange = [&](CDataExchange* pDX) {
    DDX_Text(pDX, IDC_TEST_COUNT, nInt);
    DDV_MinMaxInt(pDX, nInt, 1, 9999);
  };
  auto realInRange = [&](CDataExchange* pDX) {
    DDX_Text(pDX, IDC_TEST_COUNT, dbl);
    DDV_MinMaxDouble(pDX, dbl, 0.5, 2.5);
  };
  // The texts sit just outside what is accepted: 0 and 10000 around 1 to 9999, 256 for a byte,
  // 40000 above a short's 32767, and 1e300, which a double holds but a float does not.
  const struct {
    LPCTSTR text;
    std::function<void(CDataExchange*)> exchange;
    LPCTSTR prompt;
  } cases[] = {
      {_T("12x"), [&](CDataExchange* pDX) { DDX_Text(pDX, IDC_TEST_COUNT, nInt); }, _T("Enter an integer.")},
      {_T(""), [&](CDataExchange* pDX) { DDX_Text(pDX, IDC_TEST_COUNT, nInt); }, _T("Enter an integer.")},
      {_T("99999999999"), [&](CDataExchange* pDX) { DDX_Text(pDX, IDC_TEST_COUNT, nInt); }, _T("Enter an integer.")},
      {_T("0"), intInRange, _T("Enter an integer between 1 and 9999.")},
      {_T("10000"), intInRange, _T("Enter an integer between 1 and 9999.")},
      {_T("-3"), [&](CDataExchange* pDX) { DDX_Text(pDX, IDC_TEST_COUNT, nUInt); }, _T("Enter a positive integer.")},
      {_T("256"), [&](CDataExchange* pDX) { DDX_Text(pDX, IDC_TEST_COUNT, nByte); },
       _T("Enter an integer between 0 and 255.")},
      {_T("40000"), [&](CDataExchange* pDX) { DDX_Text(pDX, IDC_TEST_COUNT, nShort); }, _T("Enter an integer.")},
      {_T("one"), [&](CDataExchange* pDX) { DDX_Text(pDX, IDC_TEST_COUNT, dbl); }, _T("Enter a number.")},
      {_T("1e300"), [&](CDataExchange* pDX) { DDX_Text(pDX, IDC_TEST_COUNT, flt); }, _T("Enter a number.")},
      {_T("3"), realInRange, _T("Enter a number between 0.5 and 2.5.")},
  };
  for (const auto& c : cases) {
    CString prompt;
    // The text is narrowed so that gtest prints it as characters in a failure message.
    EXPECT_FALSE(Save(c.text, c.exchange, prompt)) << CStringA(c.text).GetString();
    EXPECT_EQ(prompt, CString(c.prompt)) << CStringA(c.text).GetString();
  }
}

TEST_F(DataExchangePrompt, GoodNumbersArriveWithoutAPrompt) {
  int nInt = 0;
  BYTE nByte = 0;
  double dbl = 0;
  ULONGLONG nBig = 0;
  CString prompt;
  // Blanks around the number are accepted, and 42 also passes the range check.
  EXPECT_TRUE(Save(
      _T(" 42 "),
      [&](CDataExchange* pDX) {
        DDX_Text(pDX, IDC_TEST_COUNT, nInt);
        DDV_MinMaxInt(pDX, nInt, 1, 9999);
      },
      prompt));
  EXPECT_EQ(nInt, 42);
  EXPECT_TRUE(Save(
      _T("255"), [&](CDataExchange* pDX) { DDX_Text(pDX, IDC_TEST_COUNT, nByte); }, prompt));
  EXPECT_EQ(nByte, 255);
  EXPECT_TRUE(Save(
      _T("1.25"), [&](CDataExchange* pDX) { DDX_Text(pDX, IDC_TEST_COUNT, dbl); }, prompt));
  EXPECT_DOUBLE_EQ(dbl, 1.25);
  // The largest unsigned 64-bit value, 2^64 - 1, which passing through a signed type or a double
  // would spoil.
  EXPECT_TRUE(Save(
      _T("18446744073709551615"), [&](CDataExchange* pDX) { DDX_Text(pDX, IDC_TEST_COUNT, nBig); }, prompt));
  EXPECT_EQ(nBig, 18446744073709551615ULL);
  EXPECT_TRUE(prompt.IsEmpty());

  // Shown the other way, the value reads back as the user would type it.
  dbl = 0.1;
  // 0.1 has no exact binary form: printed with 17 significant digits it would show as
  // 0.10000000000000001.
  m_dialog.m_exchange = [&](CDataExchange* pDX) { DDX_Text(pDX, IDC_TEST_COUNT, dbl); };
  ASSERT_TRUE(m_dialog.UpdateData(FALSE));
  CString shown;
  m_dialog.GetDlgItemText(IDC_TEST_COUNT, shown);
  EXPECT_EQ(shown, CString(_T("0.1")));
}

}  // namespace
