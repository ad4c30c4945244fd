/*
 * Hands googletest the environment for CdoServer.dll during static initialisation, before the
 * tests run.
 */
#include "platform/cdo/tests/ComServerEnvironment.h"

namespace {

testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new ComServerEnvironment(TEXT(CDO_SERVER_DIR), L"CdoServer.dll"));

}  // namespace
