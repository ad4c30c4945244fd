#pragma once
#include <afxwin.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/export/CBroviOutlookHandler.h"
#include "app/export/ExportControl.h"
#include "app/export/SaveJob.h"
#include "app/export/SaveThreadMessages.h"
#include "app/export/SaveThreads.h"
#include "testing/win32/win32/TestWindow.h"

// One message a save thread sent, with what its lParam pointed at copied
// during the call.
struct SentMessage {
  UINT message = 0;
  WPARAM wParam = 0;
  CString text;
  SaveOutcome outcome;
};

// The frame's part in a save: the job's objects, and a window that takes
// the thread's messages as the frame does and records them. The thread's
// message boxes are recorded instead of shown.
class SaveRecorder {
 public:
  explicit SaveRecorder(int saveType, const CString& clientKey = L"Thunderbird")
      : m_window(
            {120, 80},
            [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
              return OnMessage(window, message, wParam, lParam);
            },
            WS_OVERLAPPED) {
    options.SaveType = saveType;
    job.options = &options;
    job.rules = &rules;
    job.clientKey = clientKey;
    job.control = &control;
    job.outlook = &outlook;
    job.tempFolder = GetTempFolder();
    job.notifyWindow = m_window.handle();
    job.showMessage = [this](const CString& text) { boxes.push_back(text); };
  }

  void Add(const CString& sourcePath) { job.loadList.Add(sourcePath); }

  // Starts the thread the options choose and answers its messages until it
  // has ended.
  bool Run() {
    CWinThread* started = AfxBeginThread(SaveThreadFor(options.SaveType, options.KeepHierarchy), &job,
                                         THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    if (started == nullptr) return false;
    started->m_bAutoDelete = FALSE;
    std::unique_ptr<CWinThread> thread(started);
    thread->ResumeThread();
    for (;;) {
      const DWORD woken = ::MsgWaitForMultipleObjects(1, &thread->m_hThread, FALSE, INFINITE, QS_ALLINPUT);
      if (woken == WAIT_OBJECT_0) return true;
      MSG message;
      while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
      }
    }
  }

  std::vector<WPARAM> Positions() const { return WParamsOf(save_messages::kProgressPos); }
  std::vector<CString> TextsOf(UINT message) const {
    std::vector<CString> texts;
    for (const SentMessage& sent : this->sent)
      if (sent.message == message) texts.push_back(sent.text);
    return texts;
  }
  std::vector<WPARAM> WParamsOf(UINT message) const {
    std::vector<WPARAM> values;
    for (const SentMessage& sent : this->sent)
      if (sent.message == message) values.push_back(sent.wParam);
    return values;
  }
  // The end messages, in the order sent.
  std::vector<UINT> Ends() const {
    std::vector<UINT> ends;
    for (const SentMessage& sent : this->sent)
      if (IsEnd(sent.message)) ends.push_back(sent.message);
    return ends;
  }
  const SentMessage* Last(UINT message) const {
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
      if (it->message == message) return &*it;
    return nullptr;
  }
  HWND window() const { return m_window.handle(); }

  MessageLocatorList locators;
  ExportControl control{locators};
  SaveOptions options;
  FilterCriteria rules;
  CBroviOutlookHandler outlook;
  SaveJob job;
  std::vector<SentMessage> sent;
  std::vector<CString> boxes;
  // Called on the test's thread as each message arrives, the thread waiting.
  std::function<void(const SentMessage&)> onSent;
  // Messages other than the thread's that reach the window.
  std::function<void(UINT message)> onOther;

 private:
  static bool IsEnd(UINT message) {
    return message == save_messages::kSaveWizardDone || message == save_messages::kShowPstFinish ||
           message == save_messages::kShowSaveFinish;
  }

  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    SentMessage received;
    received.message = message;
    received.wParam = wParam;
    if (message == save_messages::kProgressItem || message == save_messages::kProgressFolder) {
      received.text = reinterpret_cast<const wchar_t*>(lParam);
    } else if (IsEnd(message)) {
      if (lParam != 0) received.outcome = *reinterpret_cast<const SaveOutcome*>(lParam);
      received.text = lParam != 0 ? L"outcome" : L"";
    } else if (message != save_messages::kProgressPos) {
      if (message >= WM_APP && onOther) onOther(message);
      return ::DefWindowProcW(window, message, wParam, lParam);
    }
    sent.push_back(received);
    if (onSent) onSent(sent.back());
    return 0;
  }

  wintest::TestWindow m_window;
};
