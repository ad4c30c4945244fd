#include "platform/cdo/tests/CdoServerEnvironment.h"

namespace {

testing::Environment *const environment =
    testing::AddGlobalTestEnvironment(new CdoServerEnvironment(TEXT(CDO_SERVER_DIR)));

}  // namespace
