/*
 * Pins down how exceptions are thrown, described, converted and freed. They travel as pointers, so
 * whoever catches one must call Delete or pass it on, and several tests exist to check that
 * ownership. Others compare message texts, including truncation to small buffers, and the mapping
 * from system errors to file causes and from exceptions to SCODE values.
 */
#include <afx.h>
#include <afxdisp.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Fills the buffer with question marks first, so the length found by wcslen depends on the
// terminator that GetErrorMessage writes. The size argument lets a test force truncation.
std::wstring Message(const CException& error, UINT size = 256) {
  std::wstring text(size, L'?');
  error.GetErrorMessage(&text[0], size);
  text.resize(wcslen(text.c_str()));
  return text;
}

TEST(Exceptions, ThrownByPointerAndDeleted) {
  bool caught = false;
  try {
    AfxThrowFileException(CFileException::accessDenied, ERROR_ACCESS_DENIED, L"C:\\data\\box.mbx");
  } catch (CException* error) {
    caught = true;
    ASSERT_TRUE(error->IsKindOf(RUNTIME_CLASS(CFileException)));
    auto* fileError = static_cast<CFileException*>(error);
    EXPECT_EQ(fileError->m_cause, CFileException::accessDenied);
    EXPECT_EQ(fileError->m_lOsError, ERROR_ACCESS_DENIED);
    EXPECT_EQ(Message(*error), L"Access to C:\\data\\box.mbx was denied.");
    error->Delete();
  }
  EXPECT_TRUE(caught);
}

TEST(Exceptions, MemoryExceptionIsSharedAndSurvivesDelete) {
  CException* first = nullptr;
  CException* second = nullptr;
  try {
    AfxThrowMemoryException();
  } catch (CMemoryException* error) {
    first = error;
    // Delete leaves the shared object alive, which is what makes it valid to compare the pointers
    // and to read the message from first afterwards.
    error->Delete();
  }
  try {
    AfxThrowMemoryException();
  } catch (CMemoryException* error) {
    second = error;
    error->Delete();
  }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(Message(*first), L"Out of memory.");
}

TEST(Exceptions, ErrorMessagesFitTheBuffer) {
  CArchiveException error(CArchiveException::endOfFile);
  EXPECT_EQ(Message(error), L"An attempt was made to read past the end of the archive.");
  // A size of 8 includes the terminator, so seven characters of the message remain.
  EXPECT_EQ(Message(error, 8), L"An atte");
  CException plain;
  wchar_t text[4] = L"abc";
  // The base class has no text of its own: it returns FALSE but still empties the buffer,
  // replacing the old "abc".
  EXPECT_FALSE(plain.GetErrorMessage(text, 4));
  EXPECT_EQ(text[0], L'\0');
  // The second argument is the help context and the third the code, so 17 and not 5 comes back
  // through the help pointer.
  COleDispatchException dispatch(L"The item is locked.", 17, 5);
  UINT help = 0;
  EXPECT_TRUE(dispatch.GetErrorMessage(text, 4, &help));
  EXPECT_STREQ(text, L"The");
  EXPECT_EQ(help, 17u);
}

TEST(Exceptions, OsErrorsMapToCauses) {
  struct Case {
    LONG osError;
    int cause;
  };
  // The last row uses a number with no mapping of its own and must fall back to genericException.
  const Case cases[] = {
      {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound}, {ERROR_PATH_NOT_FOUND, CFileException::badPath},
      {ERROR_ACCESS_DENIED, CFileException::accessDenied},  {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
      {ERROR_DISK_FULL, CFileException::diskFull},          {ERROR_HANDLE_EOF, CFileException::endOfFile},
      {ERROR_NEGATIVE_SEEK, CFileException::badSeek},       {12345, CFileException::genericException},
  };
  for (const Case& test : cases)
    EXPECT_EQ(CFileException::OsErrorToException(test.osError), test.cause) << test.osError;
}

TEST(Exceptions, OleExceptionProcessesAnyException) {
  COleException ole(E_ACCESSDENIED);
  CNotSupportedException notSupported;
  CFileException file;
  // FALSE marks the object as not self-deleting, as suits a local variable.
  CMemoryException memory(FALSE);
  EXPECT_EQ(COleException::Process(&ole), E_ACCESSDENIED);
  EXPECT_EQ(COleException::Process(&notSupported), E_NOTIMPL);
  EXPECT_EQ(COleException::Process(&memory), E_OUTOFMEMORY);
  // A file exception has no SCODE of its own in this conversion, so it ends in the general
  // E_UNEXPECTED.
  EXPECT_EQ(COleException::Process(&file), E_UNEXPECTED);
  EXPECT_FALSE(Message(ole).empty());
}

TEST(Exceptions, HandlerMacrosDeleteUnlessRethrown) {
  // Counts live instances through a reference to the test's variable, making the moment of
  // deletion visible.
  struct Counted : CException {
    explicit Counted(int& liveCount) : live(liveCount) { ++live; }
    ~Counted() override { --live; }
    int& live;
  };
  int live = 0;
  int handled = 0;
  TRY { throw new Counted(live); }
  CATCH(CFileException, e) {
    (void)e;
    ADD_FAILURE() << "wrong handler";
  }
  AND_CATCH(CException, e) {
    ++handled;
    EXPECT_EQ(live, 1);
  }
  END_CATCH
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(live, 0) << "END_CATCH deleted the exception";

  CException* passedOn = nullptr;
  try {
    TRY { throw new Counted(live); }
    // THROW_LAST passes on the same pointer and stops the macro from deleting it, so the outer
    // handler becomes the owner and must call Delete.
    CATCH_ALL(e) { THROW_LAST(); }
    END_CATCH_ALL
  } catch (CException* error) {
    passedOn = error;
  }
  ASSERT_NE(passedOn, nullptr);
  EXPECT_EQ(live, 1) << "THROW_LAST keeps it alive";
  passedOn->Delete();
  EXPECT_EQ(live, 0);
}

}  // namespace
