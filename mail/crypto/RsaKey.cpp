#include "mail/crypto/RsaKey.h"

RsaKey::RsaKey()
{
    mp_init_multi(&e, &d, &n, &p, &q, &qP, &dP, &dQ, nullptr);
}

RsaKey::~RsaKey()
{
    mp_clear_multi(&e, &d, &n, &p, &q, &qP, &dP, &dQ, nullptr);
}

int RsaKey::bitLength() const
{
    return storedBits != 0 ? storedBits : mp_count_bits(&n);
}

int RsaKey::modulusLength() const
{
    return static_cast<int>(mp_ubin_size(&n));
}
