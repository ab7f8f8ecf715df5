/*
 * Builds and sends the requests to the game server and the offer server. Form requests share
 * formPost, which adds the game's name, escapes the values and attaches the failure handling; post
 * and postForJson then add their success handler and send. ask and askFor build on postForJson and
 * turn a failure into an absent reply. The set of refused endpoints links the two outcomes: a
 * refusal enters the endpoint, an accepted request removes it. The signing methods only compute
 * digests for callers to use.
 */
#include "player/live/game_server.h"

#include <fmt/core.h>

#include <cassert>

#include "core/codecs.h"
#include "core/log.h"
#include "core/server_answers.h"
#include "frame/config/app_config.h"
#include "frame/deploy/deploy_manager.h"
#include "frame/network/command_manager.h"

namespace player {

namespace {

// The ranges are spelled out in ASCII, so the bytes of a multi-byte character all fail and get
// escaped.
bool passesUnescaped(char byte) {
    const bool isLetter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
    return isLetter || (byte >= '0' && byte <= '9') || byte == '.' || byte == '-';
}

}  // namespace

std::string convertCommonStringToUrlString(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string escaped;
    for (const char byte : text) {
        // Where char is signed, a byte above 0x7F is negative, and shifting it would give an index
        // outside kDigits. As unsigned, 0xE9 splits into 14 and 9 and becomes "%E9".
        const auto code = static_cast<unsigned char>(byte);
        if (passesUnescaped(byte)) {
            escaped += byte;
        } else if (byte == ' ') {
            escaped += '+';
        } else if (byte == '\n') {
            escaped += "%0D%0A";
        } else {
            escaped += {'%', kDigits[code >> 4], kDigits[code & 0xf]};
        }
    }
    return escaped;
}

// An object with members is no list; only the empty one passes.
bool isListReply(const core::JsonReader& reply) {
    return reply.isList() || (reply.isObject() && reply.size() == 0);
}

// The endpoint is copied into the handler, since the caller's view may be gone when the answer
// comes.
frame::Command GameServer::formPost(std::string_view endpoint, const Form& form, std::function<void()> onFailed) {
    const auto longestAnswer = core::longestAnswerOf(endpoint);
    assert(longestAnswer && "every endpoint has its longest answer in core::kEndpoints");
    auto command =
        frame::Command::form(_platform.commands.serverPre() + std::string(endpoint), longestAnswer.value_or(0));
    command.addParam("game", convertCommonStringToUrlString(_platform.deploy.getGamePackageName()));
    // Only values are escaped; names go out as given.
    for (const auto& [name, value] : form) command.addParam(name, convertCommonStringToUrlString(value));
    command.onFailed(
        [this, endpoint = std::string(endpoint), onFailed = std::move(onFailed)](int code, const std::string& message) {
            // Only a code above 0 counts as a refusal by the server. Other failures skip the log
            // but still reach onFailed.
            if (code > 0) tellRefused(endpoint, message);
            if (onFailed) onFailed();
        });
    return command;
}

void GameServer::post(std::string_view endpoint, const Form& form, OnAnswer onAnswer, std::function<void()> onFailed) {
    auto command = formPost(endpoint, form, std::move(onFailed));
    command.onSucceed(
        [this, endpoint = std::string(endpoint), onAnswer = std::move(onAnswer)](const std::string& text) {
            // Forgetting the endpoint makes its next refusal logged again: three refusals in a row
            // give one line, and one more after a success gives a second.
            _refused.erase(endpoint);
            if (onAnswer) onAnswer(text);
        });
    _platform.commands.send(command, _lifetime);
}

void GameServer::postForJson(std::string_view endpoint, const Form& form, OnReply onReply,
                             std::function<void()> onFailed, frame::Command::Picker pick) {
    auto command = formPost(endpoint, form, std::move(onFailed));
    command.onParsed(
        [this, endpoint = std::string(endpoint), onReply = std::move(onReply)](const core::JsonReader& reply) {
            _refused.erase(endpoint);
            if (onReply) onReply(reply);
        },
        std::move(pick));
    _platform.commands.send(command, _lifetime);
}

void GameServer::tellRefused(const std::string& endpoint, std::string_view message) {
    // A refused request is mostly sent again, at every save or answer: once until one is taken is enough to see why.
    if (_refused.insert(endpoint).second) core::log("the server refused {}: {}", endpoint, message);
}

// onReply must not be empty, since the failure path calls it without a test.
void GameServer::ask(std::string_view endpoint, const Form& form, const OnReply& onReply) {
    postForJson(endpoint, form, onReply, [onReply] { onReply({}); });
}

void GameServer::askFor(std::string_view endpoint, const Form& form, frame::Command::Picker pick,
                        const OnReply& onReply) {
    postForJson(
        endpoint, form, onReply, [onReply] { onReply({}); }, std::move(pick));
}

// Bypasses formPost: the body is JSON, so values are not URL-escaped, and with no failure handler
// set here a refusal is neither logged nor passed to the caller.
void GameServer::askOfferServer(std::string_view endpoint,
                                const std::vector<std::pair<std::string_view, core::Json>>& body,
                                const OnReply& onReply, frame::Command::Picker pick) {
    const auto longestAnswer = core::longestAnswerOf(endpoint);
    assert(longestAnswer && "every endpoint has its longest answer in core::kEndpoints");
    auto command =
        frame::Command::json(_platform.commands.urls().OFFER_URL + std::string(endpoint), longestAnswer.value_or(0));
    command.addParam("game", _platform.deploy.getGamePackageName());
    for (const auto& [name, value] : body) command.addParam(name, value);
    command.onParsed(onReply, std::move(pick));
    _platform.commands.send(command, _lifetime);
}

// The order of the parts is fixed, as another order gives another digest: data "x", package "p",
// id "7" and key "k" are hashed as "x#p#7#k". The package name goes in unescaped, unlike in the
// form.
std::string GameServer::genVerifyString(std::string_view id, std::string_view data) const {
    return core::md5(
        fmt::format("{}#{}#{}#{}", data, _platform.deploy.getGamePackageName(), id, _platform.config.verifyKey));
}

// Unlike genVerifyString, this takes no id, so the two digests are not interchangeable.
std::string CloudSeal::digest(std::string_view plainRecord) const {
    return core::md5(fmt::format("{}#{}#{}", plainRecord, packageName, verifyKey));
}

// The seal owns its strings, so its digest can be computed aside, for instance in the `read` of
// postToRead, without reaching into the platform.
CloudSeal GameServer::cloudSeal() const {
    return {.packageName = std::string(_platform.deploy.getGamePackageName()), .verifyKey = _platform.config.verifyKey};
}

}  // namespace player
