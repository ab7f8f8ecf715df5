#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "server/protocol/messages.h"

namespace server {

/// A request as its line and headers tell it, before any of its body is read.
struct RequestHead {
    struct Header {
        std::string_view name;
        std::string_view value;
    };

    std::string_view method;
    /// As the client sent it, with any escapes and query.
    std::string_view target;
    std::string_view version;
    /// In the order sent, each as often as sent.
    std::vector<Header> headers;
    /// How many bytes the line and the headers took as they came, to the empty line that ends them.
    std::size_t size = 0;
};

/// Whether an address, or a name in one, is made only of what every endpoint, picture and patch is named with, so that
/// it needs no escape.
bool isPlainPath(std::string_view path);

/// The answer to a request framed or addressed in a way that no game does, or nothing for a sound one. A game posts
/// to a plain path a body of the length that it announces, once, or gets a file with no body; it escapes nothing in
/// the path and adds no query. Whatever else a client sends could be read one way here and another way by a proxy
/// in front, or end as a request that nobody sent, so it is refused before any of its body is read.
std::optional<Reply> refusalOf(const RequestHead& head);

}  // namespace server
