/*
 * Shows a help sheet built from configured questions and keeps what is known of the player in one
 * session record. Setters change that record in memory, and showing the questions is what saves
 * it. Login, the sheet and the unread count all go through the request queue, so their effects
 * come on a later frame.
 */
#include "platform/IHelpDesk.h"
#include "platform/local/LocalService.h"
#include "platform/local/SystemSheet.h"

namespace platform {
namespace {

const ServiceName Name("helpdesk");

/// What an agent would be shown about the player.
struct SavedSession {
    Json User;
    std::string Language;
    Json Configuration;
    RECORD_FIELDS(User, Language, Configuration);
};

/// Shows the questions of assets/config/Faq.json. The setting "unread" stands for the agents' replies.
class LocalHelpDesk final : public LocalService, public IHelpDesk {
public:
    LocalHelpDesk() : LocalService(Name) {}

    void Install(const std::string&, const std::string&, const Json& configuration) override {
        _session.Configuration = configuration;
    }

    void SetLanguage(const std::string& code) override { _session.Language = code; }

    Future<bool> Login(Json userDetails) override {
        return AnswerInAnyState([this, userDetails] {
            // Offline the questions can still be read, so only a failing desk turns the player away.
            if (State() == ServiceState::Failing) {
                // A refused login is an answer of false, not a failed future. Listeners hear the
                // event before the future resolves.
                OnAuthenticationFailed.Fire("The help desk is failing");
                return false;
            }
            _session.User = userDetails;
            return true;
        });
    }

    // This clears the user in memory at once; the saved record keeps the old one until the next
    // ShowFAQs.
    void Logout() override { _session.User = nullptr; }

    void ShowFAQs(const Json& sessionConfiguration) override {
        // The configuration is replaced at once, but the save waits for the queued work, so it
        // also takes in a login that was asked for earlier and runs first.
        _session.Configuration = sessionConfiguration;
        Later([this] {
            Save(_session);
            // A second request while the sheet is open saves the session again but does not stack
            // another sheet on top.
            if (!_sheet) {
                OpenSheet();
            }
        });
    }

    void RequestUnreadMessageCount() override {
        Later([this] {
            // Offline or failing, no event is fired at all, so a listener must not count on a
            // reply.
            if (IsWorking()) {
                OnEvent.Fire("receivedUnreadMessageCount", Json::Members{{"count", Setting("unread")}});
            }
        });
    }

private:
    void OpenSheet() {
        _sheet = sheet::Cover("HelpCentre");
        auto& column = sheet::Rise(*_sheet, "Help");
        for (const auto& [question, text] : LoadConfig<OrderedMap<std::string, std::string>>("Faq")) {
            auto& entry = ui::Column(column, {.Gap = 8}).FillWidth();
            ui::AddText(entry, sheet::Say(question), {.Size = 58, .Align = TextAlign::Left}, sheet::CurrentLook().Ink)
                .FillWidth();
            sheet::Paragraph(entry, text);
        }
        // The button destroys the sheet without resetting _sheet. Opening it again relies on the
        // Ref testing as empty once its node is gone.
        sheet::Button(column, "Close", "Close").OnClick.Subscribe(*this, [this] { _sheet->Destroy(); });
    }

    SavedSession _session;
    Ref<ui::Node> _sheet;
};

} // namespace

std::unique_ptr<IHelpDesk> IHelpDesk::CreateDefault() {
    return std::make_unique<LocalHelpDesk>();
}

} // namespace platform
