#pragma once

#include "engine/core/Signal.h"
#include "engine/device/DeviceFacts.h"

#include <memory>

namespace engine {

/// The part of a device that a port replaces.
class DeviceBackEnd {
public:
    virtual ~DeviceBackEnd() = default;

    /// Brings the facts that change while the game runs up to date.
    virtual void Refresh(DeviceFacts& facts) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual bool OpenLink(const std::string& url) = 0;
    virtual void Vibrate(int milliseconds, int amplitude) = 0;
    virtual void KeepScreenOn() {}
};

/// The machine the game runs on. Without a back end it is a simulated one, which tests can watch and change.
class Device {
public:
    static Device& Get();

    void Install(std::unique_ptr<DeviceBackEnd> backEnd, DeviceFacts facts);

    const DeviceFacts& Facts();
    DeviceFacts& EditFacts() { return _facts; }
    bool IsNetworkReachable() { return Facts().IsNetworkReachable; }

    void SetClipboard(const std::string& text);
    /// What the game last put on the clipboard.
    const std::string& Clipboard() const { return _clipboard; }

    /// Hands an http, https or mailto link to the system, with what a URL may not hold percent-encoded; the link is
    /// announced as handed over. Anything else is logged and refused.
    bool OpenLink(const std::string& url);
    /// `amplitude` runs from 1 to 255.
    void Vibrate(int milliseconds, int amplitude);
    /// The screen no longer goes to sleep by itself.
    void KeepScreenOn();

    Signal<const std::string&> LinkOpened;
    Signal<int, int> Vibrated;

private:
    std::unique_ptr<DeviceBackEnd> _backEnd;
    DeviceFacts _facts;
    std::string _clipboard;
};

/// Whether the link is an http or https address with a host.
bool IsWebLink(std::string_view url);

/// Makes `Device` stand for this Linux machine.
void UseDesktopDevice();

} // namespace engine
