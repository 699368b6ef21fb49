/*
 * Prepares a mailto link with a subject and a body already written, and opens it on request.
 * Initialize must run before Launch, which uses the link as it was built then.
 */
#include "Velkit/Support/CustomerSupport.h"

#include "Velkit/Utility/BuildRuntimeInfo.h"
#include "engine/device/Device.h"

namespace velkit {
namespace {

// Percent-encodes each byte outside the plain set, so a space becomes %20, a line break %0A, and
// an ampersand cannot end the body early.
std::string Escape(std::string_view text) {
    constexpr std::string_view Plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        // Through unsigned char, since a negative char would not print as two hex digits.
        escaped +=
            Plain.find(c) == Plain.npos ? fmt::format("%{:02X}", static_cast<unsigned char>(c)) : std::string(1, c);
    }
    return escaped;
}

} // namespace

void EmailSupport::Initialize() {
    const DeviceFacts& device = Device::Get().Facts();
    const BuildRuntimeInfo* build = BuildRuntimeInfo::Instance();
    // The build info may be null; the letter then leaves the version blank.
    const std::string body =
        fmt::format("Hello,\n\nI need help with...\n\n---\nDevice Info: {}\nOS Info: {}\nBuild Version: {}\n",
                    device.Model, device.OperatingSystem, build ? build->Version : "");
    const std::string subject = fmt::format("{}: Support Request", build ? build->ProductName : "");
    _url = fmt::format("mailto:{}?subject={}&body={}", _address, Escape(subject), Escape(body));
}

void EmailSupport::Launch() {
    Device::Get().OpenLink(_url);
}

} // namespace velkit
