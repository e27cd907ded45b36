/*
 * Checks that a link is a well-formed web link, then hands it to one process-wide opener.
 * OpenUrl() runs IsWebLink() before it looks at the installed opener, so a refused link is refused
 * the same way with or without one. A refusal, an absent opener and a failed open each log a line
 * and give false.
 */
#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::unique_ptr<UrlOpener>& Installed() {
    static std::unique_ptr<UrlOpener> opener;
    return opener;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char wanted, char c) { return std::tolower(static_cast<unsigned char>(c)) == wanted; });
}

}  // namespace

void UrlOpener::Install(std::unique_ptr<UrlOpener> opener) { Installed() = std::move(opener); }

bool UrlOpener::IsWebLink(const std::string& url) {
    for (const std::string scheme : {"http://", "https://"}) {
        if (!StartsWithNoCase(url, scheme)) continue;
        const std::string rest = url.substr(scheme.size());
        const bool hasHost = !rest.empty() && rest.front() != '/';
        const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            // Drops spaces and control characters. Bytes from 0x80 up pass, so UTF-8 text in a
            // link is accepted; as a signed char they would be negative and fail.
            return byte > 0x20 && byte != 0x7F;
        });
        return hasHost && printable;
    }
    return false;
}

bool UrlOpener::OpenUrl(const std::string& url) {
    if (!IsWebLink(url)) {
        Log::Warning("Refused to open the link '" + url + "': only http and https links are opened");
        return false;
    }
    UrlOpener* opener = Installed().get();
    if (!opener) {
        Log::Info("Link not opened (no browser in this run): " + url);
        return false;
    }
    if (!opener->Open(url)) {
        Log::Warning("The system could not open the link '" + url + "'");
        return false;
    }
    return true;
}

bool SdlUrlOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning(std::string("SDL_OpenURL failed: ") + SDL_GetError());
    return false;
}

}  // namespace engine
