#pragma once

#include <string>
#include <utility>

namespace velkit {

/// One hand-out of a step of the home page's queue. A step that ends later than the call that handed it out takes it
/// as it begins (`PopupsQueueSystem::StepOut`) and passes it as it ends, so that a call of a step that is over, say a
/// second tween's end, is told from the end of the step out then. Made by default, it names no step and moves
/// nothing on.
class HomeStep {
public:
    HomeStep() = default;

    /// What the log calls it.
    const std::string& Name() const { return _name; }

private:
    friend class PopupsQueueSystem;

    HomeStep(int handOut, std::string name) : _handOut(handOut), _name(std::move(name)) {}

    /// The queue's count of hand-outs as it handed this one out; none is 0.
    int _handOut = 0;
    std::string _name = "a step that home's queue did not hand out";
};

} // namespace velkit
