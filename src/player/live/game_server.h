#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/json.h"
#include "core/lifetime.h"
#include "frame/network/command.h"
#include "frame/network/command_manager.h"
#include "player/platform.h"

namespace player {

/// One field of a form post, not yet escaped.
struct FormField {
    FormField(std::string_view fieldName, std::string text) : name(fieldName), value(std::move(text)) {}
    FormField(std::string_view fieldName, std::int64_t number) : FormField(fieldName, std::to_string(number)) {}

    std::string_view name;
    std::string value;
};
using Form = std::vector<FormField>;

/// Escapes a form value. Only letters, digits, "." and "-" pass; a space becomes "+", a line feed CR LF.
std::string convertCommonStringToUrlString(std::string_view text);

/// An answer that is a list. Servers write an empty one as {} too.
bool isListReply(const core::JsonReader& reply);

/// What signs a cloud copy, as a copy that work aside can keep.
struct CloudSeal {
    std::string packageName;
    std::string verifyKey;

    /// The `md5Digest` of a cloud copy.
    std::string digest(std::string_view plainRecord) const;
};

/// The game server as this layer talks to it. Every request carries `game`, and none is retried. No handler runs once
/// the services have gone. A refusal is logged with the server's status, once until that endpoint takes a request
/// again.
class GameServer {
public:
    using OnAnswer = std::function<void(const std::string& text)>;
    using OnReply = std::function<void(const core::JsonReader& reply)>;

    explicit GameServer(const Platform& platform) : _platform(platform) {}

    /// Posts a form, escaping every value. Both handlers are optional. An answer longer than the endpoint's longest
    /// (core::kEndpoints) fails as it arrives.
    void post(std::string_view endpoint, const Form& form, OnAnswer onAnswer = {}, std::function<void()> onFailed = {});
    /// As post, for an answer in JSON, which is read off the frame as it arrives; `onReply` gets the document, absent
    /// when the answer is not JSON.
    void postForJson(std::string_view endpoint, const Form& form, OnReply onReply, std::function<void()> onFailed,
                     frame::Command::Picker pick = {});
    /// As postForJson. `onReply` always runs: with an absent reply after any kind of failure.
    void ask(std::string_view endpoint, const Form& form, const OnReply& onReply);
    /// As ask, with `onReply` given what `pick` makes of the answer where it is parsed (absent after a failure).
    void askFor(std::string_view endpoint, const Form& form, frame::Command::Picker pick, const OnReply& onReply);
    /// As post, for an answer that `read` turns into `Outcome` where it arrives, never in a frame; `onRead` gets that
    /// outcome on the frame, and may move out of it what it keeps and leave there what it gives up, since the outcome
    /// is freed aside afterwards. `read` runs aside, so it may reach nothing that the game can change meanwhile: give
    /// it copies of what it needs.
    template <class Outcome>
    void postToRead(std::string_view endpoint, const Form& form, std::function<Outcome(std::string answer)> read,
                    std::type_identity_t<std::function<void(Outcome& outcome)>> onRead, std::function<void()> onFailed);
    /// Posts the members of `body` as JSON to the offer server. `onReply` runs unless the request fails.
    void askOfferServer(std::string_view endpoint, const std::vector<std::pair<std::string_view, core::Json>>& body,
                        const OnReply& onReply, frame::Command::Picker pick = {});

    /// The `verify` field of a signed request.
    std::string genVerifyString(std::string_view id, std::string_view data) const;
    /// What signs a cloud copy.
    CloudSeal cloudSeal() const;
    /// The `md5Digest` of a cloud copy.
    std::string cloudDigest(std::string_view plainRecord) const { return cloudSeal().digest(plainRecord); }

private:
    /// A form post to the game server, which logs its refusal once (`tellRefused`) and then calls `onFailed`.
    frame::Command formPost(std::string_view endpoint, const Form& form, std::function<void()> onFailed);
    /// Logs a refusal, unless the endpoint's last one was logged and nothing has been taken since.
    void tellRefused(const std::string& endpoint, std::string_view message);

    const Platform& _platform;
    /// The endpoints whose refusal has been logged since they last took a request.
    std::set<std::string, std::less<>> _refused;
    core::Lifetime _lifetime;
};

template <class Outcome>
void GameServer::postToRead(std::string_view endpoint, const Form& form,
                            std::function<Outcome(std::string answer)> read,
                            std::type_identity_t<std::function<void(Outcome& outcome)>> onRead,
                            std::function<void()> onFailed) {
    auto command = formPost(endpoint, form, std::move(onFailed));
    // Only `read` goes aside; the handler stays on the frame.
    command.onReadAside(
        [read = std::move(read)](std::string answer) -> std::shared_ptr<void> {
            return std::make_shared<Outcome>(read(std::move(answer)));
        },
        [this, endpoint = std::string(endpoint), onRead = std::move(onRead)](const std::shared_ptr<void>& outcome) {
            _refused.erase(endpoint);
            if (onRead) onRead(*std::static_pointer_cast<Outcome>(outcome));
        });
    _platform.commands.send(command, _lifetime);
}

}  // namespace player
