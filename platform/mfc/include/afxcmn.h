#pragma once
// Wrappers of the common controls' objects.
#include "afxwin.h"
#include "platform/mfc/CImageList.h"
#include "platform/mfc/CAnimateCtrl.h"
#include "platform/mfc/CDateTimeCtrl.h"
#include "platform/mfc/CMonthCalCtrl.h"
#include "platform/mfc/CProgressCtrl.h"
#include "platform/mfc/CSliderCtrl.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/mfc/CHeaderCtrl.h"
#include "platform/mfc/CListCtrl.h"
#include "platform/mfc/CTabCtrl.h"
