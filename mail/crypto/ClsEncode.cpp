#include "mail/crypto/ClsEncode.h"

namespace {

const char *modeName(int mode)
{
    switch (mode) {
    case 2:
        return "qp";
    case 3:
        return "hex";
    case 4:
        return "url";
    case 5:
        return "html";
    case 6:
        return "ansi";
    case 7:
        return "base32";
    case 8:
        return "uu";
    case 10:
        return "modBase64";
    default:
        return "base64";
    }
}

}

ClsEncode::ClsEncode() : encodingMode_(modeBase64) {}

ClsEncode::~ClsEncode() = default;

void ClsEncode::getEncodingModeName(XString &out) const
{
    out.setFromUtf8(modeName(encodingMode_));
}
