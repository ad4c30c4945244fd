#pragma once
#include "platform/mfc/CObject.h"

// Base of every exception of the class library. Exceptions are thrown by
// pointer; the catcher owns the object and ends it with Delete().
class CException : public CObject {
  DECLARE_DYNAMIC(CException)

 public:
  explicit CException(BOOL bAutoDelete = TRUE) : m_bAutoDelete(bAutoDelete) {}

  // Frees a heap-allocated exception; shared static ones stay.
  void Delete();
  // Copies the reason into lpszError (at most nMaxError characters with the
  // NUL); FALSE when there is no message.
  virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const;

  BOOL m_bAutoDelete;

 protected:
  static BOOL CopyErrorMessage(LPCTSTR lpszMessage, LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext);
};

// The classic handler macros: an exception caught with CATCH is deleted at
// END_CATCH unless it is thrown on with THROW_LAST.
struct AfxExceptionLink {
  CException* m_pException = nullptr;
  AfxExceptionLink() = default;
  AfxExceptionLink(const AfxExceptionLink&) = delete;
  AfxExceptionLink& operator=(const AfxExceptionLink&) = delete;
  ~AfxExceptionLink() {
    if (m_pException != nullptr) m_pException->Delete();
  }
};

#define TRY                             \
  {                                     \
    AfxExceptionLink _afxExceptionLink; \
    try {
#define CATCH(class_name, e) \
  }                          \
  catch (class_name * e) {   \
    _afxExceptionLink.m_pException = e;
#define AND_CATCH(class_name, e) CATCH(class_name, e)
#define CATCH_ALL(e) CATCH(CException, e)
#define AND_CATCH_ALL(e) CATCH(CException, e)
#define END_CATCH \
  }               \
  }
#define END_CATCH_ALL END_CATCH
#define THROW(e) throw e
#define THROW_LAST()                          \
  do {                                        \
    _afxExceptionLink.m_pException = nullptr; \
    throw;                                    \
  } while (false)
