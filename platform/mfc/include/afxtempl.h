#pragma once
// The collection templates and their element helpers.
#include "afx.h"
#include "platform/mfc/CArray.h"
#include "platform/mfc/CList.h"
#include "platform/mfc/CMap.h"
