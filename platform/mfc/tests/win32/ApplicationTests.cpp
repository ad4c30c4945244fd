/*
 * Checks parts of CWinApp that work without a document: profile settings, command-line parsing,
 * shell commands, the global accessors and window class registration. The Profile tests run once
 * per store, with the fixture pointing the same calls at the registry or at an .INI file.
 * CommandLine feeds arguments to CCommandLineInfo one by one, while ShellCommand hands such an
 * object to ProcessShellCommand. A CWinApp built here is the current application until it is
 * destroyed.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kRegistryKey[] = L"MailMigration Tests";

// Settings kept in the registry or, before SetRegistryKey, in an .INI file.
enum class Store { registry, iniFile };

class Profile : public ::testing::TestWithParam<Store> {
 protected:
  void SetUp() override {
    if (GetParam() == Store::registry) {
      m_app.SetRegistryKey(kRegistryKey);
    } else {
      m_iniPath = CString(TEST_OUTPUT_DIR) + L"\\profile-tests.ini";
      ::DeleteFile(m_iniPath);
      // CWinApp frees this string itself, so the old one is freed and the new one comes from
      // _wcsdup. The full path matters: Windows looks for a bare .INI name in its own directory.
      free(const_cast<LPTSTR>(m_app.m_pszProfileName));
      m_app.m_pszProfileName = _wcsdup(m_iniPath);
    }
  }
  void TearDown() override {
    if (GetParam() == Store::registry)
      ::RegDeleteTree(HKEY_CURRENT_USER, (CString(L"Software\\") + kRegistryKey).GetString());
    else
      ::DeleteFile(m_iniPath);
  }

  CWinApp m_app{L"ProfileTests"};
  CString m_iniPath;
};

TEST_P(Profile, IntegersRoundTripAndMissingOnesGiveTheDefault) {
  EXPECT_EQ(m_app.GetProfileInt(L"Window", L"Width", 640), 640u);
  ASSERT_TRUE(m_app.WriteProfileInt(L"Window", L"Width", 1024));
  // GetProfileInt returns an unsigned number: -20 comes back as 4294967276, and the cast below
  // restores it.
  ASSERT_TRUE(m_app.WriteProfileInt(L"Window", L"Left", -20));
  EXPECT_EQ(m_app.GetProfileInt(L"Window", L"Width", 640), 1024u);
  EXPECT_EQ(static_cast<int>(m_app.GetProfileInt(L"Window", L"Left", 0)), -20);
  EXPECT_EQ(m_app.GetProfileInt(L"Other", L"Width", 7), 7u) << "sections are apart";
}

TEST_P(Profile, StringsRoundTripAndCanBeRemoved) {
  EXPECT_EQ(m_app.GetProfileString(L"Recent", L"File1", L"none"), L"none");
  // The path has letters outside ASCII, which both stores must keep.
  const CString path(L"C:\\Mail\\Boîte \u00e0 lettres.mbox");
  ASSERT_TRUE(m_app.WriteProfileString(L"Recent", L"File1", path));
  ASSERT_TRUE(m_app.WriteProfileString(L"Recent", L"File2", L"second"));
  EXPECT_EQ(m_app.GetProfileString(L"Recent", L"File1"), path);

  // A null value removes one entry; a null entry name, further down, removes the section.
  ASSERT_TRUE(m_app.WriteProfileString(L"Recent", L"File1", nullptr));
  EXPECT_EQ(m_app.GetProfileString(L"Recent", L"File1", L"gone"), L"gone");
  EXPECT_EQ(m_app.GetProfileString(L"Recent", L"File2"), L"second");

  ASSERT_TRUE(m_app.WriteProfileString(L"Recent", nullptr, nullptr));
  EXPECT_EQ(m_app.GetProfileString(L"Recent", L"File2", L"gone"), L"gone") << "the whole section went";
}

TEST_P(Profile, BinaryValuesRoundTripWithEveryByteValue) {
  std::vector<BYTE> data(256);
  // Covers 0 to 255, so a store that stops at a zero byte or alters control characters would show.
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<BYTE>(i);
  ASSERT_TRUE(m_app.WriteProfileBinary(L"State", L"Bar", data.data(), static_cast<UINT>(data.size())));
  LPBYTE pRead = nullptr;
  UINT nBytes = 0;
  ASSERT_TRUE(m_app.GetProfileBinary(L"State", L"Bar", &pRead, &nBytes));
  // GetProfileBinary allocates the buffer with new[] and leaves it to the caller.
  std::unique_ptr<BYTE[]> owned(pRead);
  ASSERT_EQ(nBytes, data.size());
  EXPECT_TRUE(std::equal(data.begin(), data.end(), pRead));

  // pRead still points at the first buffer here, so the null afterwards shows that a miss resets
  // it.
  EXPECT_FALSE(m_app.GetProfileBinary(L"State", L"Missing", &pRead, &nBytes));
  EXPECT_EQ(pRead, nullptr);
  EXPECT_EQ(nBytes, 0u);
}

TEST_P(Profile, ValuesOfAnotherTypeGiveTheDefault) {
  ASSERT_TRUE(m_app.WriteProfileString(L"Mixed", L"Count", L"not a number"));
  // The registry knows the entry is a string and gives the default 5. An .INI file holds plain
  // text, and Windows reads text without leading digits as 0.
  EXPECT_EQ(m_app.GetProfileInt(L"Mixed", L"Count", 5), GetParam() == Store::registry ? 5u : 0u);
  LPBYTE pRead = nullptr;
  UINT nBytes = 0;
  EXPECT_FALSE(m_app.GetProfileBinary(L"Mixed", L"Count", &pRead, &nBytes));
}

INSTANTIATE_TEST_SUITE_P(Stores, Profile, ::testing::Values(Store::registry, Store::iniFile),
                         [](const ::testing::TestParamInfo<Store>& info) {
                           return info.param == Store::registry ? "registry" : "iniFile";
                         });

TEST(ProfileLocation, RegistryKeyHoldsOneKeyPerApplication) {
  CWinApp app(L"LocationTests");
  EXPECT_EQ(app.GetAppRegistryKey(), nullptr) << "no registry before SetRegistryKey";
  app.SetRegistryKey(kRegistryKey);
  EXPECT_STREQ(app.m_pszProfileName, L"LocationTests");
  // The setting lands under Software, the registry key, the profile name and then the section, as
  // the direct read below spells out.
  ASSERT_TRUE(app.WriteProfileInt(L"Settings", L"Look", 3));
  HKEY hKey = nullptr;
  ASSERT_EQ(
      ::RegOpenKeyEx(HKEY_CURRENT_USER, L"Software\\MailMigration Tests\\LocationTests\\Settings", 0, KEY_READ, &hKey),
      ERROR_SUCCESS);
  DWORD value = 0;
  DWORD size = sizeof(value);
  EXPECT_EQ(::RegQueryValueEx(hKey, L"Look", nullptr, nullptr, reinterpret_cast<LPBYTE>(&value), &size), ERROR_SUCCESS);
  EXPECT_EQ(value, 3u);
  ::RegCloseKey(hKey);
  ::RegDeleteTree(HKEY_CURRENT_USER, L"Software\\MailMigration Tests");
}

struct CommandLineCase {
  const char* name;
  std::vector<const wchar_t*> args;
  int shellCommand;
  const wchar_t* fileName;
  const wchar_t* printerName;
  BOOL showSplash;
  BOOL runEmbedded;
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, ParsesTheStandardShellCommands) {
  const CommandLineCase& test = GetParam();
  CCommandLineInfo info;
  for (size_t i = 0; i < test.args.size(); ++i) {
    const wchar_t* arg = test.args[i];
    const BOOL bFlag = arg[0] == L'/' || arg[0] == L'-';
    // The last argument is marked, since that is where CCommandLineInfo settles the command: a
    // file name without a switch turns FileNew into FileOpen. With no arguments ParseParam is not
    // called, and the constructor's defaults are compared.
    info.ParseParam(bFlag ? arg + 1 : arg, bFlag, i + 1 == test.args.size());
  }
  EXPECT_EQ(info.m_nShellCommand, test.shellCommand);
  EXPECT_EQ(info.m_strFileName, test.fileName);
  EXPECT_EQ(info.m_strPrinterName, test.printerName);
  EXPECT_EQ(info.m_bShowSplash, test.showSplash);
  EXPECT_EQ(info.m_bRunEmbedded, test.runEmbedded);
}

// After -pt come file, printer, driver and port, in that order. An unknown switch is ignored, and
// the file after it still opens.
const CommandLineCase commandLineCases[] = {
    {"nothing", {}, CCommandLineInfo::FileNew, L"", L"", TRUE, FALSE},
    {"file", {L"inbox.mbox"}, CCommandLineInfo::FileOpen, L"inbox.mbox", L"", TRUE, FALSE},
    {"print", {L"/p", L"inbox.mbox"}, CCommandLineInfo::FilePrint, L"inbox.mbox", L"", TRUE, FALSE},
    {"print_to",
     {L"-pt", L"inbox.mbox", L"Printer", L"Driver", L"Port"},
     CCommandLineInfo::FilePrintTo,
     L"inbox.mbox",
     L"Printer",
     TRUE,
     FALSE},
    {"dde", {L"/dde"}, CCommandLineInfo::FileDDE, L"", L"", TRUE, FALSE},
    {"embedding", {L"/Embedding"}, CCommandLineInfo::FileNew, L"", L"", FALSE, TRUE},
    {"unregister", {L"/unregserver"}, CCommandLineInfo::AppUnregister, L"", L"", TRUE, FALSE},
    {"unknown_flag", {L"/verbose", L"a.eml"}, CCommandLineInfo::FileOpen, L"a.eml", L"", TRUE, FALSE},
};

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, ::testing::ValuesIn(commandLineCases),
                         [](const ::testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

// Answers ID_FILE_NEW by making its main window, as the document layer does.
class ShellApp : public CWinApp {
 public:
  CWnd m_window;

 protected:
  afx_msg void OnFileNew() {
    if (m_window.CreateEx(0, nullptr, L"main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr)) m_pMainWnd = &m_window;
  }
  DECLARE_MESSAGE_MAP()
};

// Without this entry ID_FILE_NEW would not reach OnFileNew.
BEGIN_MESSAGE_MAP(ShellApp, CWinApp)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
END_MESSAGE_MAP()

TEST(ShellCommand, FileNewRoutesToTheApplicationAndNeedsAMainWindow) {
  CCommandLineInfo info;
  {
    ShellApp app;
    EXPECT_TRUE(app.ProcessShellCommand(info));
    EXPECT_EQ(app.m_pMainWnd, &app.m_window);
    // Cleared before m_window is destroyed: the end of a main window posts WM_QUIT to the thread.
    app.m_pMainWnd = nullptr;
  }
  {
    CWinApp app;
    EXPECT_FALSE(app.ProcessShellCommand(info)) << "nothing made a main window";
    // FileNothing asks for no window, so its absence is no failure.
    info.m_nShellCommand = CCommandLineInfo::FileNothing;
    EXPECT_TRUE(app.ProcessShellCommand(info));
  }
}

TEST(Application, GlobalsNameTheApplicationObject) {
  // Needs a test program without a static application object, which would already be registered.
  EXPECT_EQ(AfxGetApp(), nullptr);
  {
    CWinApp app(L"Globals");
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(AfxGetThread(), &app);
    EXPECT_STREQ(AfxGetAppName(), L"Globals");
    EXPECT_EQ(AfxGetInstanceHandle(), ::GetModuleHandle(nullptr));
    CWnd main;
    app.m_pMainWnd = &main;
    EXPECT_EQ(AfxGetMainWnd(), &main);
    // The window is destroyed before app, being declared later, so the pointer to it is cleared
    // first.
    app.m_pMainWnd = nullptr;
  }
  EXPECT_EQ(AfxGetApp(), nullptr);
}

// The class name is made from the style, cursor, brush and icon, so equal requests give one name
// and a different style another.
TEST(Application, RegisteredClassesAreSharedByEqualRequests) {
  LPCTSTR first = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
  LPCTSTR second = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
  LPCTSTR other = AfxRegisterWndClass(CS_HREDRAW);
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first, second);
  EXPECT_STRNE(first, other);
  WNDCLASS wndcls = {};
  ASSERT_TRUE(::GetClassInfo(AfxGetInstanceHandle(), first, &wndcls));
  EXPECT_EQ(wndcls.style, static_cast<UINT>(CS_DBLCLKS));
}

}  // namespace
