/*
 * Wipes the SOCKS password when the component is destroyed.
 */
#include "mail/net/ClsSocksClient.h"

ClsSocksClient::~ClsSocksClient() { password_.secureClear(); }
