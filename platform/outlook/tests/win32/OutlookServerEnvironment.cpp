/*
 * Registers a global test environment during static initialization.
 */
#include "platform/cdo/tests/ComServerEnvironment.h"

namespace {

// GoogleTest deletes it.
testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new ComServerEnvironment(TEXT(OUTLOOK_SERVER_DIR), L"OutlookServer.dll"));

}  // namespace
