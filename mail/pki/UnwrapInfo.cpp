#include "mail/pki/UnwrapInfo.h"

UnwrapInfo::UnwrapInfo()
{
    signerCerts.setOwnsObjects(true);
    decryptCerts.setOwnsObjects(true);
}
