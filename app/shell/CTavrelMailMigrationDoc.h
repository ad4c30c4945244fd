#pragma once
#include <afxwin.h>

// The document the single-document template asks for; the program keeps no
// document data.
class CTavrelMailMigrationDoc : public CDocument {
  DECLARE_DYNCREATE(CTavrelMailMigrationDoc)

 protected:
  CTavrelMailMigrationDoc() = default;
};
