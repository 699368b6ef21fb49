#pragma once

#include "Velkit/Kit.h"

namespace velkit {

NAMED_ENUM(SupportType, Email, HelpDesk);

/// One way to reach customer support.
class CustomerSupport : public Object {
public:
    virtual SupportType Type() const = 0;
    virtual void Initialize() = 0;
    virtual void Launch() = 0;
};

/// Opens a letter, begun with the facts of the device, in the player's mail client.
class EmailSupport final : public CustomerSupport {
public:
    explicit EmailSupport(std::string address) : _address(std::move(address)) {}

    SupportType Type() const override { return SupportType::Email; }
    void Initialize() override;
    void Launch() override;

private:
    std::string _address;
    std::string _url;
};

} // namespace velkit
