#pragma once

#include "Velkit/Reloading/IReload.h"
#include "Velkit/UI/BaseUIViewController.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {

/// Makes each view from its template when it is first asked for, and keeps it until a reload.
class UISystem : public Object, public IUISystem, public IReload {
public:
    UISystem();

    void Inject(const UIViewRefs& data) override { _data = data; }
    void Initialize() override;
    void Uninitialize() override;

    BaseUIViewController& ShowView(const UIViewDataModel& dataModel) override;
    void HideView() override;
    void HideView(Views view) override;
    void HideAllViews() override;

    int GetOpenViewsCount() const override { return static_cast<int>(_activeViews.size()); }
    int ShownViewsCount() const override { return _shownViewsCount; }
    bool IsViewActive(Views view) const override { return _activeViewsDict.Contains(view); }
    BaseUIViewController& GetView(Views view) override;
    Camera& GetUICamera() const override { return *_data.UICamera; }

private:
    void CloseEntry(std::size_t index);

    UIViewRefs _data;
    OrderedMap<Views, Ref<BaseUIViewController>> _bindedUIViews;
    OrderedMap<Views, Ref<BaseUIViewController>> _activeViewsDict;
    /// In opening order. A view shown while open stands in it twice.
    std::vector<Ref<BaseUIViewController>> _activeViews;
    int _shownViewsCount = 0;
};

} // namespace velkit
