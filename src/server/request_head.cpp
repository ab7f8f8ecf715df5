#include "server/request_head.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace server {
namespace {

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/// What a header's name may be made of.
bool isNameByte(char c) {
    return isLetterOrDigit(c) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

/// A value holds no control character but the tab: a lone carriage return, a line feed or a zero byte in one would
/// end it early for some readers and not for others.
bool isValueByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte == '\t' || (byte >= 0x20 && byte != 0x7f);
}

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Names and the values that this server reads are the same in either case.
bool isNamed(std::string_view name, std::string_view wanted) {
    return std::ranges::equal(name, wanted, {}, lowered, lowered);
}

/// As long as the head would be with one space between the parts of its line, "Name: value" headers and each line
/// ended by CR LF, as a game writes it.
std::size_t plainSize(const RequestHead& head) {
    std::size_t size = head.method.size() + 1 + head.target.size() + 1 + head.version.size() + 2 + 2;
    for (const RequestHead::Header& header : head.headers) size += header.name.size() + 2 + header.value.size() + 2;
    return size;
}

std::optional<Reply> refuse(std::string_view why) {
    return Reply{Status::badRequest, std::string(why)};
}

}  // namespace

bool isPlainPath(std::string_view path) {
    return std::ranges::all_of(
        path, [](char c) { return isLetterOrDigit(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~'; });
}

std::optional<Reply> refusalOf(const RequestHead& head) {
    // A head that came longer than it reads held bytes that the library left out of what it shows, such as a zero
    // byte that ends a line early for it and for nobody else, a line folded onto the one before or stray spaces.
    if (head.size > plainSize(head)) return refuse("the request is not written plainly");
    const bool isPost = head.method == "POST";
    if (!isPost && head.method != "GET") return refuse("only POST and GET are served");
    if (!head.target.starts_with('/') || !isPlainPath(head.target)) return refuse("the address is not a plain path");

    const RequestHead::Header* length = nullptr;
    int hosts = 0;
    int lengths = 0;
    int types = 0;
    int expectations = 0;
    for (const RequestHead::Header& header : head.headers) {
        if (header.name.empty() || !std::ranges::all_of(header.name, isNameByte) ||
            !std::ranges::all_of(header.value, isValueByte))
            return refuse("a header is malformed");
        // A body in parts is nothing that a game sends, and its length is only known once it has come.
        if (isNamed(header.name, "Transfer-Encoding")) return refuse("a body must be sent with its length");
        if (isNamed(header.name, "Range")) return refuse("ranges are not served");
        if (isNamed(header.name, "Content-Length")) {
            length = &header;
            ++lengths;
        }
        if (isNamed(header.name, "Content-Type")) {
            ++types;
            if (header.value.starts_with("multipart/")) return refuse("the body cannot be read");
        }
        if (isNamed(header.name, "Host")) ++hosts;
        if (isNamed(header.name, "Expect")) {
            ++expectations;
            if (!isNamed(header.value, "100-continue")) return refuse("only 100-continue can be expected");
        }
    }
    // Of headers given twice, readers differ on which holds.
    if (hosts > 1 || lengths > 1 || types > 1 || expectations > 1) return refuse("a header is given twice");
    if (hosts == 0 && head.version == "HTTP/1.1") return refuse("the request names no host");
    if (!isPost) {
        return length && length->value != "0" ? refuse("a request for a file has no body") : std::nullopt;
    }
    if (!length) return refuse("a body must be sent with its length");
    const std::string_view digits = length->value;
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return refuse("the length of the body is malformed");
    std::size_t bytes = 0;
    const bool isInRange = std::from_chars(digits.data(), digits.data() + digits.size(), bytes).ec == std::errc{};
    // Refused before the body comes, so that a client that waits to be told to go on never sends it.
    if (!isInRange || bytes > kLargestBody) return Reply{Status::tooLarge, "the request is too large"};
    return std::nullopt;
}

}  // namespace server
