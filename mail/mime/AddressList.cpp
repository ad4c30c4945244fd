#include "mail/mime/AddressList.h"

#include "mail/core/StringBuffer.h"
#include "mail/mime/Rfc822Address.h"
#include "mail/mime/Rfc822ParseHelp.h"

#include <memory>
#include <new>

namespace {

const StringBuffer &addressTextOf(ZuradidObject *entry, bool asObjects)
{
    if (asObjects)
        return static_cast<Rfc822Address *>(entry)->addressSb();
    return *static_cast<StringBuffer *>(entry);
}

bool alreadyListed(const ExtPtrArray &out, bool asObjects, const StringBuffer &address)
{
    for (int i = 0; i < out.getSize(); ++i) {
        ZuradidObject *entry = out.elementAt(i);
        if (entry != nullptr && addressTextOf(entry, asObjects).equalsIgnoreCaseSb(address))
            return true;
    }
    return false;
}

}  // namespace

int parseAddressList(const char *text, bool asObjects, ExtPtrArray &out, bool noDuplicates, LogBase &log)
{
    if (text == nullptr)
        return 0;
    StringBuffer value(text);
    value.trimSpacesTabs();
    unfoldHeaderText(value);

    ExtPtrArray pieces;
    pieces.setOwnsObjects(true);
    value.split(pieces, ',', true, true);

    int found = 0;
    for (int i = 0; i < pieces.getSize(); ++i) {
        std::unique_ptr<Rfc822Address> address(createRfc822Address(*static_cast<StringBuffer *>(pieces.elementAt(i)), log));
        if (address == nullptr)
            continue;
        ++found;
        if (noDuplicates && alreadyListed(out, asObjects, address->addressSb()))
            continue;
        if (asObjects) {
            if (out.appendPtr(address.get()))
                address.release();
            continue;
        }
        auto *addressText = new (std::nothrow) StringBuffer(address->getAddress());
        if (addressText != nullptr && !out.appendPtr(addressText))
            delete addressText;
    }
    return found;
}
