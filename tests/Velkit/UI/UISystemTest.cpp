/*
 * Checks how the UI system opens, stacks, closes and destroys views. The fixture's constructor
 * registers sample views as templates, so they are in place before a test body calls ShowView,
 * which builds a view from its template. Popups append a word to a string at each hook, and tests
 * compare that string or a short summary of the open list. Entries and slides run over frames, so
 * their ends are awaited with the Until helpers.
 */
#include "Velkit/UI/UISystem.h"

#include "Velkit/Configurations/Configs.h"
#include "Velkit/Configurations/ViewConfig.h"
#include "Velkit/Reloading/ApplicationReloaderSystem.h"
#include "Velkit/UI/BaseFullScreenView.h"
#include "Velkit/UI/Widgets.h"
#include "engine/tween/Tweens.h"
#include "support/ViewTest.h"

#include <algorithm>

namespace velkit {
namespace {

class SamplePopup : public BasePopUpView<BasePopUpViewRefs>, public IThemeState {
public:
    void Show(const std::any& model) override {
        // The base runs first. The theme and the delayed call then belong to this showing:
        // WhileShown ties the call to it, so closing the popup early drops the word.
        BasePopUpView::Show(model);
        FollowTheme(*this);
        tween::DelayedCall(WhileShown(), LateSeconds(), [this] { Calls += "late "; });
    }
    /// Well after the popup has come in.
    static float LateSeconds() {
        const PopUpViewConfigs& entry = Configs::ViewConfigs().PopUpViewConfigs;
        return 2 * std::max(entry.BasePopupAnimationDuration, entry.BasePopupOverlayFadeDuration);
    }
    void ApplyTheme(ThemeType theme) override { Theme = theme; }

    std::string Calls;
    ThemeType Theme = ThemeType::Dark;

private:
    // The base class calls these hooks. The trailing space keeps the words apart, so the string
    // shows order and repeats.
    void RegisterEvents() override { Calls += "register "; }
    void UnregisterEvents() override { Calls += "unregister "; }
    void InitializeTexts() override { Calls += "texts "; }
    void InitializeButtons() override {
        Calls += "buttons ";
        OnTap(_viewRefs.CloseButton, [this] { Close(); });
    }
};

class SampleScreen : public BaseFullScreenView<BaseFullScreenViewRefs> {
public:
    ViewAnimationController& Animations() { return _viewAnim; }
};

constexpr Views A = Views::Blocker;
constexpr Views B = Views::Revive;
constexpr Views C = Views::LevelFail;
constexpr Views Full = Views::Shop;

class UISystemTest : public ViewTest {
protected:
    UISystemTest() {
        for (const Views view : {A, B, C}) {
            Replace<SamplePopup>(view, [](ui::Node& root, BasePopUpViewRefs& refs) {
                widgets::PopupFrame(root, refs, Key::GamePause_Heading);
            });
        }
        Replace<SampleScreen>(
            Full, [](ui::Node& root, BaseFullScreenViewRefs& refs) { widgets::FullScreenFrame(root, refs); });
    }

    template <class View> static void Replace(Views id, ViewLayout<View> layout) {
        // The template runs later than this call, so the lambda copies id and layout. Only A gets
        // the explicit flag, which lets it outlive HideAllViews.
        Templates::Register(NameOf(id), [id, layout](Node& parent) -> Node& {
            View& view = AddView<View>(parent, NameOf(id), layout);
            view.SetIdentity(id, id == A);
            return view.GetNode();
        });
    }

    static SamplePopup& Open(Views view) { return Ui().ShowView({view}).As<SamplePopup>(); }

    static std::string OpenViews() {
        // Letters come in the fixed order A, B, C, not in stacking order, and name the active
        // views. The number counts list entries, so it can exceed the letters, as in "BC 3".
        return fmt::format("{}{}{} {}", Ui().IsViewActive(A) ? "A" : "", Ui().IsViewActive(B) ? "B" : "",
                           Ui().IsViewActive(C) ? "C" : "", Ui().GetOpenViewsCount());
    }
};

TEST_F(UISystemTest, ClosesTheTopOneByNameOrAllButTheExplicit) {
    Ui().HideView();
    Ui().HideView(B);
    EXPECT_FALSE(Ui().GetView(B).GetNode().IsActive());
    Ui().HideView(B);
    EXPECT_EQ(OpenViews(), " 0");

    for (const Views view : {A, B, C}) {
        Open(view);
    }
    Ui().HideView();
    EXPECT_EQ(OpenViews(), "AB 2");
    Ui().HideView(A);
    EXPECT_EQ(OpenViews(), "B 1");

    Open(A);
    Open(C);
    Ui().HideAllViews();
    EXPECT_EQ(OpenViews(), "A 1");
}

TEST_F(UISystemTest, AViewShownWhileOpenComesToTheFrontAndIsListedTwice) {
    SamplePopup& popup = Open(B);
    Open(C);
    EXPECT_EQ(&Open(B), &popup);
    EXPECT_EQ(popup.GetNode().Parent()->Children().back(), &popup.GetNode());
    EXPECT_EQ(OpenViews(), "BC 3");

    // The list is B, C, B. Closing by name deactivates the popup and takes out its earlier entry;
    // the later one stays on top, so the next HideView uses it up and C remains active.
    Ui().HideView(B);
    EXPECT_EQ(OpenViews(), "C 2");
    EXPECT_FALSE(popup.GetNode().IsActive());
    Ui().HideView();
    EXPECT_EQ(OpenViews(), "C 1");
}

TEST_F(UISystemTest, InitialisesOnceAndLetsGoOfEverythingWhenClosedByATap) {
    SamplePopup& popup = Open(B);
    // The field starts as Dark, so Light shows that following the theme also applies the current
    // one at once.
    EXPECT_EQ(popup.Theme, ThemeType::Light);
    UntilEntered(popup.Refs());
    Tap(*popup.Refs().CloseButton);
    EXPECT_EQ(OpenViews(), " 0");
    // Long enough for a call that the closed popup started to have come.
    Wait(SamplePopup::LateSeconds());
    Themes().ApplyTheme(ThemeType::Dark);
    EXPECT_EQ(popup.Theme, ThemeType::Light);

    Open(B);
    Until([&] { return popup.Calls.ends_with("late "); }, "the late call");
    EXPECT_EQ(popup.Theme, ThemeType::Dark);
    // Buttons and texts are set up once, events at both showings. A single "late " proves that the
    // first showing's call was dropped when the tap closed it.
    EXPECT_EQ(popup.Calls, "register buttons texts unregister register late ");
}

TEST_F(UISystemTest, AReloadDestroysEveryView) {
    const Ref<SamplePopup> before = Open(B);
    Systems().ApplicationReloaderSystem().ReloadSubscription().Notify(&IReload::Uninitialize);
    Ui().Initialize();
    Step();
    EXPECT_FALSE(before);
    EXPECT_EQ(OpenViews(), " 0");
    EXPECT_EQ(Open(B).Calls, "register buttons texts ");
}

TEST_F(UISystemTest, AViewWithoutATemplateThrowsAndIsNotListed) {
    EXPECT_THROW(Ui().ShowView({static_cast<Views>(999)}), AssetError);
    EXPECT_EQ(OpenViews(), " 0");
}

TEST_F(UISystemTest, EntriesStartSmallAndHalfDimmedAndCoverWhatIsBeneath) {
    auto& screen = Ui().ShowView({Full}).As<SampleScreen>().Refs();
    auto& popup = Open(B).Refs();
    EXPECT_FLOAT_EQ(screen.ContainerRect->LocalScale().x, 0.7f);
    EXPECT_FLOAT_EQ(popup.ContainerRect->LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(screen.Overlay->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(popup.Overlay->Alpha(), 0.5f);

    // With scaled time stopped the entries must still finish, so they cannot depend on the time
    // scale.
    Time::SetScale(0);
    UntilEntered(screen);
    UntilEntered(popup);
    for (const BaseUIViewRefs* refs : std::initializer_list<BaseUIViewRefs*>{&screen, &popup}) {
        EXPECT_FLOAT_EQ(refs->ContainerRect->LocalScale().x, 1);
        EXPECT_FLOAT_EQ(refs->Overlay->Alpha(), 0.93f);
    }

    // Showing the screen again brings it above the popup, so the tap no longer reaches the close
    // button.
    Ui().ShowView({Full});
    Tap(*popup.CloseButton);
    EXPECT_TRUE(Ui().IsViewActive(B));
}

TEST_F(UISystemTest, SlidesTravelAWholeCanvasWhateverTheWindowsPixels) {
    auto& screen = Ui().ShowView({Full}).As<SampleScreen>();
    ui::Node& content = *screen.Refs().ContainerRect;
    screen.Animations().SlideIn({0, 40}, 0.2f, Ease::Linear, 0.1f, true);
    // The slide starts one canvas width, 1440, to the left of its target and keeps y at 40.
    EXPECT_EQ(content.AnchoredPosition(), Vec2(-1440, 40));
    UntilStill({&content});
    EXPECT_EQ(content.AnchoredPosition(), Vec2(0, 40));

    int completions = 0;
    screen.Animations().SlideDown([&] { ++completions; }, 0.2f, Ease::Linear, 0);
    // The second slide replaces the first, whose callback then never runs. The end is -3120
    // itself, not 40 - 3120, so repeated slides do not add up.
    screen.Animations().SlideDown([&] { ++completions; }, 0.2f, Ease::Linear, 0);
    UntilStill({&content});
    EXPECT_EQ(content.AnchoredPosition(), Vec2(0, -3120));
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace velkit
