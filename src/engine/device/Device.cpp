/*
 * Passes the game's requests to the installed back end and keeps or announces them itself, so that
 * the device also works without one. The clipboard text is remembered, while links and vibrations
 * are fired as signals. A link must first pass a check of its kind and is then percent-encoded;
 * back end and listeners get the encoded form.
 */
#include "engine/device/Device.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace engine {
namespace {

bool IsLinkOfKind(std::string_view url, std::string_view prefix) {
    // Taken as unsigned, because a signed byte beyond ASCII would be negative and count as a
    // control character.
    const bool isPrintable = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
    return isPrintable && url.size() > prefix.size() && url[prefix.size()] != '/' && ToLower(url).starts_with(prefix);
}

/// The characters that a URL may not hold, and bytes beyond ASCII, percent-encoded: an opener that hands the link on
/// through a shell reads nothing in it but the link.
std::string EscapeForOpener(std::string_view url) {
    constexpr std::string_view Disallowed = R"("<>\^`{|})";
    std::string escaped;
    for (const char c : url) {
        // A percent sign is left as it is, so escapes already in the link are not encoded twice. A
        // quotation mark becomes %22.
        if (static_cast<unsigned char>(c) > 0x7F || Disallowed.find(c) != std::string_view::npos) {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

bool IsWebLink(std::string_view url) {
    return IsLinkOfKind(url, "http://") || IsLinkOfKind(url, "https://");
}

Device& Device::Get() {
    return AppLocal<Device>();
}

void Device::Install(std::unique_ptr<DeviceBackEnd> backEnd, DeviceFacts facts) {
    _backEnd = std::move(backEnd);
    _facts = std::move(facts);
}

const DeviceFacts& Device::Facts() {
    if (_backEnd) {
        // May overwrite what EditFacts changed; without a back end, such changes stay.
        _backEnd->Refresh(_facts);
    }
    return _facts;
}

void Device::SetClipboard(const std::string& text) {
    _clipboard = text;
    if (_backEnd) {
        _backEnd->SetClipboard(text);
    }
}

bool Device::OpenLink(const std::string& url) {
    if (!IsWebLink(url) && !IsLinkOfKind(url, "mailto:")) {
        Log::Warning("Refused to open \"{:.80}\": only http, https and mailto links are opened", url);
        return false;
    }
    const std::string link = EscapeForOpener(url);
    // Without a back end the link counts as opened. When the back end fails, LinkOpened is not
    // fired.
    if (_backEnd && !_backEnd->OpenLink(link)) {
        return false;
    }
    LinkOpened.Fire(link);
    return true;
}

void Device::KeepScreenOn() {
    if (_backEnd) {
        _backEnd->KeepScreenOn();
    }
}

void Device::Vibrate(int milliseconds, int amplitude) {
    if (_backEnd) {
        _backEnd->Vibrate(milliseconds, amplitude);
    }
    Vibrated.Fire(milliseconds, amplitude);
}

} // namespace engine
