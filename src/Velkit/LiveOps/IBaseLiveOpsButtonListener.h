#pragma once

namespace velkit {

/// An event's home button, as the event sees it.
class IBaseLiveOpsButtonListener {
public:
    virtual ~IBaseLiveOpsButtonListener() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace velkit
