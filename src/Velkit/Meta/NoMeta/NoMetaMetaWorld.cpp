#include "Velkit/Meta/NoMeta/NoMetaMetaWorld.h"

#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

constexpr int FullPercent = 100;

} // namespace

NoMetaMetaWorld& NoMetaMetaWorld::Create(Node& parent) {
    ProgressBar& bar = widgets::Progress(parent, {880, 88}, UIColor::Green);
    bar.Named("NoMetaWorld");
    return bar.Add<NoMetaMetaWorld>(bar);
}

void NoMetaMetaWorld::Initialize(IMetaWorld& /*metaWorld*/) {
    _fill = 0;
    ShowFill(0);
}

void NoMetaMetaWorld::LoadView() {
    ShowFill(0);
}

void NoMetaMetaWorld::SetFillAmount() {
    ShowFill(++_fill);
}

MetaWorldState NoMetaMetaWorld::UpdateMeta(int progress, int /*currencyObj*/) {
    _fill += progress;
    ShowFill(_fill);
    // At or past full: a step larger than one percent must not pass the end by.
    return _fill >= FullPercent ? MetaWorldState::WorldComplete : MetaWorldState::Incomplete;
}

void NoMetaMetaWorld::ShowFill(int percent) {
    const int shown = std::clamp(percent, 0, FullPercent);
    _fillBar->Fill->SetFillAmount(static_cast<float>(shown) / FullPercent);
    _progressText->SetText(fmt::format("{}%", shown));
}

} // namespace velkit
