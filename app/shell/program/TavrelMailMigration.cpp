#include "app/shell/CTavrelMailMigrationApp.h"
#include "app/shell/InstanceMutex.h"

// Made before the application object, so that start-up finds out at once
// whether another copy runs in this session.
static CInstanceMutex instanceMutex;
static CTavrelMailMigrationApp application(instanceMutex);
