#include "mail/net/TlsClientKeyExchange.h"

#include "mail/net/TlsWire.h"

bool TlsClientKeyExchange::build(DataBuffer& out) const
{
    DataBuffer body;
    TlsWire::appendUint16(body, exchangeKeys.getSize());
    body.append(exchangeKeys);
    return TlsWire::appendHandshake(out, messageType, body);
}
