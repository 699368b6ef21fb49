/*
 * Keeps notification permission, channels and schedule in one record, loaded at construction and
 * saved after each change. Permission is asked through a sheet whose buttons store the choice and
 * answer the waiting promise. Scheduling, cancelling and registering act during the call and throw
 * when the service is not working, while prompts open on a later frame. No timer runs: whether a
 * notification was delivered is worked out from the clock when asked.
 */
#include "platform/INotifications.h"
#include "platform/local/LocalService.h"
#include "platform/local/SystemSheet.h"

namespace platform {
namespace {

const ServiceName Name("notifications");

struct SavedState {
    NotificationPermission Permission = NotificationPermission::NotRequested;
    OrderedMap<std::string, NotificationChannel> Channels;
    std::vector<Notification> Schedule;
    RECORD_FIELDS(Permission, Channels, Schedule);
};

/// Keeps the permission, the channels and the schedule. Nothing is shown while the game is closed.
class LocalNotifications final : public LocalService, public INotifications {
public:
    LocalNotifications() : LocalService(Name), _state(Load<SavedState>()) {}

    NotificationPermission Permission() const override {
        // An open prompt hides the stored permission, and this holds for the settings prompt as
        // well.
        return _prompt ? NotificationPermission::RequestPending : _state.Permission;
    }

    Future<NotificationPermission> RequestPermission() override {
        // The promise is made by hand because the answer comes from a button press, which may be
        // many frames after the queued work has run.
        const Promise<NotificationPermission> answer;
        Later([this, answer] {
            const bool mayAsk = _state.Permission == NotificationPermission::NotRequested ||
                                _state.Permission == NotificationPermission::Denied;
            // When no prompt can be opened the stored value is the answer, so the future still
            // resolves. Of two requests made together from NotRequested, the first opens the
            // prompt and the second gets NotRequested without waiting for the player.
            if (mayAsk && IsWorking() && !_prompt) {
                Ask("NotificationPermission", "Allow notifications?", answer);
            } else {
                answer.Resolve(_state.Permission);
            }
        });
        return answer.GetFuture();
    }

    void OpenSettings() override {
        // This throws to the caller during the call; the queued work below does not check the
        // state again.
        RequireWorking();
        Later([this] {
            if (!_prompt) {
                // Nobody waits for this answer, so a fresh promise is passed; the button still
                // saves the permission.
                Ask("NotificationSettings", "Notification settings", {});
            }
        });
    }

    void RegisterChannel(const NotificationChannel& channel) override {
        RequireWorking();
        _state.Channels.Set(channel.ID, channel);
        Save(_state);
    }

    void Send(const Notification& notification) override {
        RequireWorking();
        if (!_state.Channels.Contains(notification.ChannelId)) {
            throw ServiceError("There is no notification channel " + notification.ChannelId);
        }
        // Removing the old entry first keeps ids unique. Sending id 7 twice leaves one entry, the
        // second, at the end of the schedule.
        Forget(notification.Id);
        _state.Schedule.push_back(notification);
        Save(_state);
    }

    NotificationStatus StatusOf(int id) const override {
        const auto found = std::ranges::find(_state.Schedule, id, &Notification::Id);
        // A service that is not working reports Unavailable even for a scheduled id; Unknown means
        // that it works but has no such id.
        if (!IsWorking() || found == _state.Schedule.end()) {
            return IsWorking() ? NotificationStatus::Unknown : NotificationStatus::Unavailable;
        }
        // FireTime must be in the same local-clock seconds. A time equal to now is already due:
        // 100 at 100 gives Delivered, 101 gives Scheduled. Due entries stay in the schedule until
        // they are cancelled or replaced.
        const bool isDue = found->FireTime <= WallClock::LocalNow().EpochSeconds();
        return isDue ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
    }

    void Cancel(int id) override {
        RequireWorking();
        if (Forget(id)) {
            Save(_state);
        }
    }

    std::vector<Notification> Notifications() const override { return _state.Schedule; }

private:
    bool Forget(int id) {
        return std::erase_if(_state.Schedule, [id](const Notification& each) { return each.Id == id; }) > 0;
    }

    // Callers make sure that no prompt is open, since a second one would overwrite the reference
    // to the first.
    void Ask(std::string_view name, const std::string& heading, Promise<NotificationPermission> answer) {
        auto& cover = sheet::Cover(name);
        _prompt = cover;
        auto& column = sheet::Rise(cover, heading);
        sheet::Paragraph(column, "Quivarn would like to remind you when there are puzzles waiting.");
        // Makes one click handler for each button. Each holds its own copy of the promise, which
        // keeps it alive until the player chooses.
        const auto answerWith = [this, answer](NotificationPermission permission) {
            return [this, answer, permission] {
                // _prompt is emptied first, so that by the time the promise resolves Permission
                // gives the new choice and not RequestPending. The save also comes before the
                // answer.
                std::exchange(_prompt, nullptr)->Destroy();
                _state.Permission = permission;
                Save(_state);
                answer.Resolve(permission);
                Engine::Current().SetFocused(true);
            };
        };
        sheet::Button(column, "Allow", "Allow").OnClick.Subscribe(*this, answerWith(NotificationPermission::Allowed));
        sheet::QuietButton(column, "Close", "Don't allow")
            .OnClick.Subscribe(*this, answerWith(NotificationPermission::Denied));
        // The game counts as unfocused while the prompt is up; the click handler gives the focus
        // back.
        Engine::Current().SetFocused(false);
    }

    SavedState _state;
    Ref<Node> _prompt;
};

} // namespace

std::unique_ptr<INotifications> INotifications::CreateDefault() {
    return std::make_unique<LocalNotifications>();
}

} // namespace platform
