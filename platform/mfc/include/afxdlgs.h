#pragma once
// Standard dialogs and property sheets.
#include "afxwin.h"
#include "platform/mfc/CPropertyPage.h"
#include "platform/mfc/CPropertySheet.h"
#include "platform/mfc/CFileDialog.h"
#include "platform/mfc/CPrintDialog.h"
#include "platform/mfc/CColorDialog.h"
#include "platform/mfc/CFindReplaceDialog.h"
