/*
 * Plays a store's review dialog in two steps: RequestReviewFlow hands out a token, and
 * LaunchReviewFlow opens the star sheet only for that token. The launch's future resolves when the
 * player closes the sheet by any of its buttons, and fails when it cannot open.
 */
#include "platform/IStoreReview.h"
#include "platform/local/LocalService.h"
#include "platform/local/SystemSheet.h"

namespace platform {
namespace {

const ServiceName Name("review");
constexpr const char* Token = "local-review";

struct SavedRating {
    int Stars = 0;
    RECORD_FIELDS(Stars);
};

class LocalStoreReview final : public LocalService, public IStoreReview {
public:
    LocalStoreReview() : LocalService(Name) {}

    Future<std::string> RequestReviewFlow() override {
        return Answer([] { return std::string(Token); });
    }

    Future<> LaunchReviewFlow(std::string token) override {
        const Promise<> closed;
        // The callback holds a copy of the promise, which completes the future returned below.
        Later([this, token, closed] {
            if (IsWorking() && token == Token && !_sheet) {
                OpenSheet(closed);
            } else {
                closed.Fail("The review flow could not be launched");
            }
        });
        return closed.GetFuture();
    }

private:
    void OpenSheet(Promise<> closed) {
        // Makes one click handler for each button. The star count is captured by value, since the
        // loop variable changes after each handler is made.
        const auto closeWith = [this, closed](int stars) {
            return [this, closed, stars] {
                _sheet->Destroy();
                Save(SavedRating{stars});
                closed.Resolve();
            };
        };
        _sheet = sheet::Cover("StoreReview");
        auto& column = sheet::Rise(*_sheet, "Enjoying Quivarn?");
        sheet::Paragraph(column, "Tap a star to rate it. Your rating stays on this device.");
        auto& row = ui::Row(column, {.Gap = 32});
        for (int stars = 1; stars <= 5; ++stars) {
            auto& star = ui::AddButton(row, fmt::format("Star{}", stars)).Size(176);
            ui::AddImage(star, "common/star").Stretch();
            star.OnClick.Subscribe(*this, closeWith(stars));
        }
        // Declining saves 0 stars and resolves just as a rating does, so the caller cannot tell
        // the two apart.
        sheet::QuietButton(column, "Close", "Not now").OnClick.Subscribe(*this, closeWith(0));
    }

    Ref<ui::Node> _sheet;
};

} // namespace

std::unique_ptr<IStoreReview> IStoreReview::CreateDefault() {
    return std::make_unique<LocalStoreReview>();
}

} // namespace platform
