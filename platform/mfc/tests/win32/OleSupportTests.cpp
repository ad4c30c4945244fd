/*
 * Checks three pieces of support state: the message filter that AfxOleInit registers for the
 * thread, the scroll settings that drop targets share, and the module state that objects record
 * and calls switch to. The state involved belongs to the thread, the user's profile or the module,
 * so each test puts back what it changed.
 */
#include <afxole.h>
#include <afxwin.h>
#include <gtest/gtest.h>

namespace {

TEST(OleInit, RegistersAMessageFilterForTheThreadUntilTerm) {
  CWinApp app(_T("OleInitTests"));
  ASSERT_EQ(AfxGetThread(), &app);
  ASSERT_TRUE(AfxOleInit());
  COleMessageFilter* pFilter = app.m_pMessageFilter;
  ASSERT_NE(pFilter, nullptr);

  // The system hands back the filter that is registered: ours.
  IMessageFilter* pRegistered = nullptr;
  // The system reports the current filter just when another replaces it, so registering null takes
  // ours out. It is put back right after, and the reference received here is released.
  ASSERT_EQ(::CoRegisterMessageFilter(nullptr, &pRegistered), S_OK);
  EXPECT_EQ(pRegistered, pFilter->GetInterface());
  IMessageFilter* pNone = nullptr;
  ::CoRegisterMessageFilter(pRegistered, &pNone);
  if (pRegistered != nullptr) pRegistered->Release();

  const struct {
    int busyStates;
    DWORD reply;
  } cases[] = {
      {0, SERVERCALL_ISHANDLED},
      {1, SERVERCALL_RETRYLATER},
      {2, SERVERCALL_RETRYLATER},
  };
  // Busy states nest, so each row ends as many as it began and the next row starts from zero.
  for (const auto& c : cases) {
    for (int i = 0; i < c.busyStates; ++i) pFilter->BeginBusyState();
    EXPECT_EQ(pFilter->GetInterface()->HandleInComingCall(CALLTYPE_TOPLEVEL, nullptr, 0, nullptr), c.reply)
        << c.busyStates;
    for (int i = 0; i < c.busyStates; ++i) pFilter->EndBusyState();
  }
  // For COM, -1 means that the rejected call is cancelled and not retried.
  EXPECT_EQ(pFilter->GetInterface()->RetryRejectedCall(nullptr, 0, SERVERCALL_REJECTED), static_cast<DWORD>(-1));

  AfxOleTerm();
  EXPECT_EQ(app.m_pMessageFilter, nullptr);
  IMessageFilter* pAfter = nullptr;
  ::CoRegisterMessageFilter(nullptr, &pAfter);
  EXPECT_EQ(pAfter, nullptr);
}

// The user's setting, in place before the program makes its first target.
const bool kInsetSettingWritten = ::WriteProfileString(_T("windows"), _T("DragScrollInset"), _T("7")) != FALSE;

TEST(OleDropTargetSettings, ScrollingFollowsTheUsersDragSettings) {
  // Stops here if the profile could not be written, since the inset check below would then say
  // nothing about the drop target.
  ASSERT_TRUE(kInsetSettingWritten);
  COleDropTarget target;
  // The settings are read once, by the first target the program makes.
  EXPECT_EQ(COleDropTarget::nScrollInset, 7);
  EXPECT_EQ(COleDropTarget::nScrollDelay, static_cast<UINT>(DD_DEFSCROLLDELAY));
  EXPECT_EQ(COleDropTarget::nScrollInterval, static_cast<UINT>(DD_DEFSCROLLINTERVAL));
  ::WriteProfileString(_T("windows"), _T("DragScrollInset"), nullptr);
}

TEST(ModuleState, ObjectsRecordTheStateCurrentWhenMadeAndCallsSwitchToIt) {
  AFX_MODULE_STATE* pApp = AfxGetAppModuleState();
  EXPECT_EQ(AfxGetModuleState(), pApp);
  EXPECT_EQ(pApp->m_hCurrentInstanceHandle, ::GetModuleHandle(nullptr));
  CCmdTarget appObject;
  EXPECT_EQ(appObject.m_pModuleState, pApp);

  // Loaded as a data file, the library serves as a second module handle without any of its code
  // running.
  HINSTANCE hOther = ::LoadLibraryEx(_T("comctl32.dll"), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(hOther, nullptr);
  AFX_MODULE_STATE other;
  other.m_hCurrentResourceHandle = hOther;
  {
    // The switch lasts until the closing brace, where the macro's local object restores the former
    // state; the checks after the block rely on that.
    AFX_MANAGE_STATE(&other);
    EXPECT_EQ(AfxGetModuleState(), &other);
    EXPECT_EQ(AfxGetResourceHandle(), hOther) << "resources come from the current module";
    CCmdTarget otherObject;
    EXPECT_EQ(otherObject.m_pModuleState, &other);
  }
  EXPECT_EQ(AfxGetModuleState(), pApp);
  EXPECT_EQ(AfxGetResourceHandle(), ::GetModuleHandle(nullptr));
  ::FreeLibrary(hOther);
}

}  // namespace
