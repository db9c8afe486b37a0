#include "Sharing.h"

#include <cstdio>

namespace {

// The network's web composer for a post with a link.
constexpr const char* COMPOSER = "https://www.facebook.com/sharer/sharer.php";

} // namespace

std::string percentEncode(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string BrowserSharing::composerAddress(const std::string& message, const std::string& link) {
    return std::string(COMPOSER) + "?u=" + percentEncode(link) + "&quote=" + percentEncode(message);
}

void BrowserSharing::openComposer(const std::string& message, const std::string&, const std::string& link) {
    // The web composer takes no picture; the image is left out.
    _device.openUrl(composerAddress(message, link));
}
