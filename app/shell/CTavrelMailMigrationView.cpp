/*
 * Routes both print commands to CView's OnFilePrint and the preview command to OnFilePrintPreview.
 */
#include "app/shell/CTavrelMailMigrationView.h"

IMPLEMENT_DYNCREATE(CTavrelMailMigrationView, CView)

BEGIN_MESSAGE_MAP(CTavrelMailMigrationView, CView)
ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()
