#pragma once

#include "Velkit/UI/BasePopUpView.h"
#include "Velkit/UI/Widgets/BaseButton.h"

namespace velkit {

struct LevelEndViewRefs : BasePopUpViewRefs {
    Ref<BaseButton> NextButton;
    Ref<BaseButton> HomeButton;
};

/// A popup that ends a level, with a way on and a way home. Left as they are, both only close it.
template <std::derived_from<LevelEndViewRefs> T> class LevelEndView : public BasePopUpView<T> {
protected:
    void InitializeButtons() override {
        this->OnTap(this->_viewRefs.NextButton, [this] { NextButtonClicked(); });
        this->OnTap(this->_viewRefs.HomeButton, [this] { HomeButtonClicked(); });
    }

    virtual void NextButtonClicked() { this->Close(); }
    virtual void HomeButtonClicked() { LoadHomeView(); }
    virtual void LoadHomeView() { this->Close(); }
};

} // namespace velkit
