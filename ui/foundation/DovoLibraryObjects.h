#pragma once
#include "ui/foundation/CDovoCommandManager.h"
#include "ui/foundation/CDovoGestureManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/foundation/CDovoMenuHash.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/DovoAcceleratorCopies.h"

// Every class of the library that an archive creates by its stored name;
// naming them here links them into any program that uses the library, so
// they are registered before the first archive is read.
extern const CRuntimeClass* const dovoSerializableClasses[2];
