#include <afxole.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/foundation/CDovoGlobalData.h"

namespace {

// Makes a number pass for a window handle. No such window exists; the recorder turns the handle
// back into the same number for its log.
HWND Handle(int value) { return reinterpret_cast<HWND>(static_cast<INT_PTR>(value)); }

// Records the calls made through it; answers every call with `answer`, and
// to QueryInterface for the fourth taskbar interface only when it offers it.
class RecordingTaskbar : public ITaskbarList4 {
 public:
  explicit RecordingTaskbar(BOOL offersList4) : m_offersList4(offersList4) {}

  // COM requires the output to be null on failure and a reference to be added on success. The
  // interfaces derive from one another in a single line, so one pointer serves for all of them.
  // Refusing the fourth still leaves the third and older ones available.
  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    *object = nullptr;
    if (iid == __uuidof(ITaskbarList4) && !m_offersList4) return E_NOINTERFACE;
    if (iid == IID_IUnknown || iid == __uuidof(ITaskbarList) || iid == __uuidof(ITaskbarList2) ||
        iid == __uuidof(ITaskbarList3) || iid == __uuidof(ITaskbarList4)) {
      *object = static_cast<ITaskbarList4*>(this);
      AddRef();
      return S_OK;
    }
    return E_NOINTERFACE;
  }
  // The count is only kept, never acted on: the object lives on the test's stack, so it must not
  // delete itself at zero, and the test can still read the count afterwards.
  STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }
  STDMETHODIMP_(ULONG) Release() override { return --m_references; }

  STDMETHODIMP HrInit() override { return Note("HrInit"); }
  STDMETHODIMP AddTab(HWND) override { return Note("AddTab"); }
  STDMETHODIMP DeleteTab(HWND) override { return Note("DeleteTab"); }
  STDMETHODIMP ActivateTab(HWND) override { return Note("ActivateTab"); }
  STDMETHODIMP SetActiveAlt(HWND) override { return Note("SetActiveAlt"); }
  STDMETHODIMP MarkFullscreenWindow(HWND, BOOL) override { return Note("MarkFullscreenWindow"); }
  STDMETHODIMP SetProgressValue(HWND, ULONGLONG, ULONGLONG) override { return Note("SetProgressValue"); }
  STDMETHODIMP SetProgressState(HWND, TBPFLAG) override { return Note("SetProgressState"); }
  STDMETHODIMP RegisterTab(HWND tab, HWND frame) override { return Note("RegisterTab", tab, frame); }
  STDMETHODIMP UnregisterTab(HWND tab) override { return Note("UnregisterTab", tab); }
  STDMETHODIMP SetTabOrder(HWND tab, HWND before) override { return Note("SetTabOrder", tab, before); }
  STDMETHODIMP SetTabActive(HWND tab, HWND frame, DWORD reserved) override {
    return Note("SetTabActive", tab, frame, static_cast<INT_PTR>(reserved));
  }
  STDMETHODIMP ThumbBarAddButtons(HWND, UINT, LPTHUMBBUTTON) override { return Note("ThumbBarAddButtons"); }
  STDMETHODIMP ThumbBarUpdateButtons(HWND, UINT, LPTHUMBBUTTON) override { return Note("ThumbBarUpdateButtons"); }
  STDMETHODIMP ThumbBarSetImageList(HWND, HIMAGELIST) override { return Note("ThumbBarSetImageList"); }
  STDMETHODIMP SetOverlayIcon(HWND, HICON, LPCWSTR) override { return Note("SetOverlayIcon"); }
  STDMETHODIMP SetThumbnailTooltip(HWND, LPCWSTR) override { return Note("SetThumbnailTooltip"); }
  // The rectangle belongs to the caller, so one number from it is logged instead of the pointer:
  // its right edge, 40 in these tests, or -1 for null.
  STDMETHODIMP SetThumbnailClip(HWND window, RECT* clip) override {
    return Note("SetThumbnailClip", window, nullptr, clip != nullptr ? clip->right : -1);
  }
  STDMETHODIMP SetTabProperties(HWND tab, STPFLAG properties) override {
    return Note("SetTabProperties", tab, nullptr, properties);
  }

  std::vector<std::string> m_calls;
  HRESULT m_answer = S_OK;
  // Starts at 1 for the reference the data object takes over when the pointer is assigned without
  // an AddRef.
  ULONG m_references = 1;

 private:
  // Log entries have the form method, first handle, second handle, value, with 0 for what a method
  // does not pass: registering tab 11 with frame 1 gives "RegisterTab 11 1 0".
  HRESULT Note(const char* method, HWND first = nullptr, HWND second = nullptr, INT_PTR value = 0) {
    m_calls.push_back(std::string(method) + " " + std::to_string(reinterpret_cast<INT_PTR>(first)) + " " +
                      std::to_string(reinterpret_cast<INT_PTR>(second)) + " " + std::to_string(value));
    return m_answer;
  }

  BOOL m_offersList4;
};

// Each wrapper once, in this order, as the list records it.
std::vector<BOOL> CallEveryWrapper(CDovoGlobalData& data) {
  RECT clip = {0, 0, 40, 30};
  // The elements of a braced list are evaluated from left to right, so the calls happen in the
  // order written, which the expected log depends on.
  return {data.TaskbarRegisterTab(Handle(11), Handle(1)),
          data.TaskbarSetTabOrder(Handle(11), Handle(12)),
          data.TaskbarSetTabActive(Handle(11), Handle(1)),
          data.TaskbarSetThumbnailClip(Handle(11), &clip),
          data.TaskbarSetTabProperties(Handle(11), STPF_USEAPPTHUMBNAILWHENACTIVE),
          data.TaskbarUnregisterTab(Handle(11))};
}

const std::vector<std::string> kEveryCall = {"RegisterTab 11 1 0",      "SetTabOrder 11 12 0",
                                             "SetTabActive 11 1 0",     "SetThumbnailClip 11 0 40",
                                             "SetTabProperties 11 0 2", "UnregisterTab 11 0 0"};

// Wrappers return TRUE for any success code, S_FALSE included. When the fourth interface is
// refused, the tab properties wrapper returns FALSE without any call reaching the list, and the
// other five work as before.
TEST(TaskbarListTest, TheWrappersCallTheListAndReportItsAnswer) {
  const struct {
    const char* what;
    BOOL offersList4;
    HRESULT answer;
    std::vector<std::string> calls;
    std::vector<BOOL> results;
  } cases[] = {
      {"every call succeeds", TRUE, S_OK, kEveryCall, {TRUE, TRUE, TRUE, TRUE, TRUE, TRUE}},
      {"S_FALSE is a success", TRUE, S_FALSE, kEveryCall, {TRUE, TRUE, TRUE, TRUE, TRUE, TRUE}},
      {"every call fails", TRUE, E_FAIL, kEveryCall, {FALSE, FALSE, FALSE, FALSE, FALSE, FALSE}},
      {"a list without tab properties",
       FALSE,
       S_OK,
       {"RegisterTab 11 1 0", "SetTabOrder 11 12 0", "SetTabActive 11 1 0", "SetThumbnailClip 11 0 40",
        "UnregisterTab 11 0 0"},
       {TRUE, TRUE, TRUE, TRUE, FALSE, TRUE}},
  };
  for (const auto& c : cases) {
    RecordingTaskbar taskbar(c.offersList4);
    taskbar.m_answer = c.answer;
    // Declared after the recorder, so it is destroyed first and cannot outlive the list it points
    // to.
    CDovoGlobalData data;
    data.m_isWin7Plus = TRUE;
    data.m_taskbarList = &taskbar;
    EXPECT_EQ(CallEveryWrapper(data), c.results) << c.what;
    EXPECT_EQ(taskbar.m_calls, c.calls) << c.what;
    EXPECT_EQ(taskbar.m_references, 1u) << c.what << ": the fourth interface is let go";

    data.ReleaseTaskbarList();
    EXPECT_EQ(taskbar.m_references, 0u) << c.what;
    EXPECT_EQ(data.m_taskbarList, nullptr) << c.what;
    // The first release cleared the pointer, so this one must do nothing; another Release would
    // take the unsigned count below zero.
    data.ReleaseTaskbarList();
    EXPECT_EQ(taskbar.m_references, 0u) << c.what << ": released once";
  }
}

TEST(TaskbarListTest, WithoutAListTheWrappersAnswerFalse) {
  CWinApp app(_T("TaskbarWithoutOle"));
  CDovoGlobalData data;
  EXPECT_EQ(data.GetTaskbarList(), nullptr) << "the thread's OLE support has not started";
  EXPECT_FALSE(data.m_comInitializedHere);
  EXPECT_EQ(CallEveryWrapper(data), std::vector<BOOL>(6, FALSE));
}

// Created once for the thread whose OLE support started, kept until
// released, and never before Windows 7.
TEST(TaskbarListTest, TheListIsMadeOnceAndReleasedWithTheCleanUp) {
  CWinApp app(_T("TaskbarWithOle"));
  ASSERT_TRUE(AfxOleInit());
  {
    // OLE has started by now, so the cleared version flag alone has to account for the null
    // result.
    CDovoGlobalData old;
    old.m_isWin7Plus = FALSE;
    EXPECT_EQ(old.GetTaskbarList(), nullptr);
    EXPECT_FALSE(old.m_comInitializedHere);
  }
  CDovoGlobalData data;
  data.m_isWin7Plus = TRUE;
  ITaskbarList3* list = data.GetTaskbarList();
  ASSERT_NE(list, nullptr) << "the system's taskbar list";
  EXPECT_TRUE(data.m_comInitializedHere);
  EXPECT_EQ(data.GetTaskbarList(), list) << "made once";
  // COM offers no direct way to read a reference count, but Release returns what remains. After
  // this balanced pair that is 1, so the second GetTaskbarList call added no reference of its own.
  list->AddRef();
  EXPECT_EQ(list->Release(), 1u) << "the global data holds one reference";

  // The list has to be released while OLE is still running, so the clean-up comes before
  // AfxOleTerm.
  data.CleanUp();
  EXPECT_EQ(data.m_taskbarList, nullptr);
  EXPECT_FALSE(data.m_comInitializedHere);
  AfxOleTerm();
}

}  // namespace
