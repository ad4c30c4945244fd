#include "ui/foundation/DovoLibraryObjects.h"

#include <cstdlib>

#include "ui/foundation/CDovoMouseManager.h"
#include "ui/menus/CDovoUserTool.h"

// All in one translation unit, so that their construction follows the list
// whatever order the linker puts the library's files in.
#define DOVO_LIBRARY_OBJECT(type, variable) type variable;
#define DOVO_LIBRARY_EXIT_CLEANUP(name, function) \
  namespace {                                     \
  const int name = std::atexit(function);         \
  }
#include "ui/foundation/DovoLibraryObjectList.h"
#undef DOVO_LIBRARY_OBJECT
#undef DOVO_LIBRARY_EXIT_CLEANUP

const CRuntimeClass* const dovoSerializableClasses[2] = {RUNTIME_CLASS(CDovoMouseManager),
                                                         RUNTIME_CLASS(CDovoUserTool)};
