/*
 * Gives the document class the run-time creation its template relies on.
 */
#include "app/shell/CTavrelMailMigrationDoc.h"

IMPLEMENT_DYNCREATE(CTavrelMailMigrationDoc, CDocument)
