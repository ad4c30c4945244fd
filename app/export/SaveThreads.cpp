#include "app/export/SaveThreads.h"

#include <objbase.h>

#include "app/export/EmlSaveThread.h"
#include "app/export/MsgSaveThread.h"
#include "app/export/Office365SaveThread.h"
#include "app/export/PstSaveThread.h"

namespace {

// The Outlook and message objects live in the thread's own apartment.
class ThreadApartment {
 public:
  ThreadApartment() : m_initialised(SUCCEEDED(::CoInitialize(nullptr))) {}
  ThreadApartment(const ThreadApartment&) = delete;
  ThreadApartment& operator=(const ThreadApartment&) = delete;
  ~ThreadApartment() {
    if (m_initialised) ::CoUninitialize();
  }

 private:
  bool m_initialised;
};

SaveJob& JobOf(LPVOID job) { return *static_cast<SaveJob*>(job); }

}  // namespace

UINT AFX_CDECL SaveToOffice365Thread(LPVOID job) {
  ThreadApartment apartment;
  Office365SaveThread(JobOf(job), false).Run();
  return 0;
}

UINT AFX_CDECL SaveToOffice365HierarchyThread(LPVOID job) {
  ThreadApartment apartment;
  Office365SaveThread(JobOf(job), true).Run();
  return 0;
}

UINT AFX_CDECL SaveToPstThread(LPVOID job) {
  ThreadApartment apartment;
  PstSaveThread(JobOf(job), false).Run();
  return 0;
}

UINT AFX_CDECL SaveToPstHierarchyThread(LPVOID job) {
  ThreadApartment apartment;
  PstSaveThread(JobOf(job), true).Run();
  return 0;
}

UINT AFX_CDECL SaveToMsgThread(LPVOID job) {
  ThreadApartment apartment;
  MsgSaveThread(JobOf(job)).Run();
  return 0;
}

UINT AFX_CDECL SaveToEmlThread(LPVOID job) {
  // The rules read each message through the message layer's objects.
  ThreadApartment apartment;
  EmlSaveThread(JobOf(job)).Run();
  return 0;
}

AFX_THREADPROC SaveThreadFor(int saveType, int keepHierarchy) {
  switch (saveType) {
    case SaveOptions::kPst:
      return keepHierarchy != 0 ? &SaveToPstHierarchyThread : &SaveToPstThread;
    case SaveOptions::kOffice365:
      return keepHierarchy != 0 ? &SaveToOffice365HierarchyThread : &SaveToOffice365Thread;
    case SaveOptions::kEml:
      return &SaveToEmlThread;
    default:
      return &SaveToMsgThread;
  }
}
