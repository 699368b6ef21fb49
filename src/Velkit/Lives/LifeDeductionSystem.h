#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Lives/LifeDeductionContext.h"

#include <functional>

namespace velkit {

/// Stands between the pause popup's home and restart buttons and the game, and asks first when there is something to
/// lose.
class LifeDeductionSystem : public Object, public ILifeDeductionHandler {
public:
    void HomeClicked();
    void RestartClicked();

    void OnClickHome(const std::function<void(bool)>& callback) override;
    void OnClickResume() override;
    void OnClickReplay(const std::function<void(bool, bool)>& callback) override;
    bool CanDeductLife() const override;

private:
    bool HasSomethingToLose() const;
};

} // namespace velkit
