/*
 * Hands GoogleTest an environment for BrowserServer.dll during static initialisation, before tests
 * run.
 */
#include "platform/cdo/tests/ComServerEnvironment.h"

namespace {

testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new ComServerEnvironment(TEXT(BROWSER_SERVER_DIR), L"BrowserServer.dll"));

}  // namespace
