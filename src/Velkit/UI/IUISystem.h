#pragma once

#include "Velkit/UI/UIViewDataModel.h"
#include "Velkit/UI/UIViewRefs.h"

namespace velkit {

class BaseUIViewController;

/// Opens and closes views, and keeps the open ones in the order they were opened.
class IUISystem {
public:
    virtual ~IUISystem() = default;

    virtual void Inject(const UIViewRefs& data) = 0;
    virtual void Initialize() = 0;

    /// Brings the view to the front and shows it. A view that is already open is listed a second time.
    virtual BaseUIViewController& ShowView(const UIViewDataModel& dataModel) = 0;
    /// Closes the view on top.
    virtual void HideView() = 0;
    /// Closes the oldest open entry of a view.
    virtual void HideView(Views view) = 0;
    /// Closes every view that is not marked `CloseExplicitly`.
    virtual void HideAllViews() = 0;

    virtual int GetOpenViewsCount() const = 0;
    /// How many times a view has been shown since the start: it tells a watcher that one was shown meanwhile.
    virtual int ShownViewsCount() const = 0;
    virtual bool IsViewActive(Views view) const = 0;
    /// The view's one instance, loaded if need be but not shown.
    virtual BaseUIViewController& GetView(Views view) = 0;
    virtual Camera& GetUICamera() const = 0;
};

} // namespace velkit
