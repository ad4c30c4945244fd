/*
 * Proves that including the entry headers is enough to name the library's classes and to use their
 * runtime class records. The test collects the records of classes from several headers and walks
 * their base class links, so most of its value lies in compiling and linking at all.
 */
#include "afxwin.h"
#include <afxadv.h>
#include <afxcoll.h>
#include <afxdisp.h>
#include <afxmt.h>
#include <afxole.h>
#include <afxtempl.h>
#include <gtest/gtest.h>

namespace {

// Code written for the class library reaches every class through the entry
// headers, in either include form.
TEST(EntryHeaders, DeclareTheClassesUnderTheirUsualNames) {
  const CRuntimeClass* classes[] = {
      RUNTIME_CLASS(CObList),       RUNTIME_CLASS(CStringArray),     RUNTIME_CLASS(CMapStringToOb),
      RUNTIME_CLASS(CMemFile),      RUNTIME_CLASS(CSharedFile),      RUNTIME_CLASS(CStdioFile),
      RUNTIME_CLASS(CFileFind),     RUNTIME_CLASS(CWinThread),       RUNTIME_CLASS(CEvent),
      RUNTIME_CLASS(COleException), RUNTIME_CLASS(CArchiveException)};
  for (const CRuntimeClass* runtimeClass : classes) {
    EXPECT_TRUE(runtimeClass->IsDerivedFrom(RUNTIME_CLASS(CObject))) << runtimeClass->m_lpszClassName;
  }
  EXPECT_TRUE(RUNTIME_CLASS(CSharedFile)->IsDerivedFrom(RUNTIME_CLASS(CFile)));
  EXPECT_TRUE(RUNTIME_CLASS(CArchiveException)->IsDerivedFrom(RUNTIME_CLASS(CException)));
  // The negative case shows that IsDerivedFrom really follows the chain and does not simply return
  // TRUE.
  EXPECT_FALSE(RUNTIME_CLASS(CObList)->IsDerivedFrom(RUNTIME_CLASS(CFile)));
}

}  // namespace
