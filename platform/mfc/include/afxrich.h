#pragma once
// The rich edit view.
#include "afxcmn.h"
#include "afxwin.h"
#include "platform/mfc/CRichEditCtrl.h"
#include "platform/mfc/CRichEditView.h"
