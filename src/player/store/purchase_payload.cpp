/*
 * Writes the details of a purchase as comma-joined tokens and reads them back. The pack token
 * comes first, then the sale mark, then one mark per unlimited unit; parse relies on that order,
 * so both directions have to change together.
 */
#include "player/store/purchase_payload.h"

#include <fmt/core.h>

#include "player/store/catalogue.h"

namespace player {

namespace {

constexpr std::string_view kPackPrefix = "pack:";

std::string tokenOf(const PackConfig& pack) {
    return fmt::format("{}{}:{}", kPackPrefix, core::toInt(pack.pack), pack.row);
}

// Builds the token of each configured pack and compares it whole, so a token that matches no row
// of the catalogue gives null.
const PackConfig* packOfToken(std::string_view token) {
    for (const auto& pack : packConfigs()) {
        if (tokenOf(pack) == token) return &pack;
    }
    return nullptr;
}

}  // namespace

PurchasePayload PurchasePayload::parse(std::string_view text) {
    PurchasePayload payload;
    if (text.starts_with(kPackPrefix)) {
        // Without a comma the whole text is the pack token and nothing is left over;
        // "pack:3:2,unlimit" leaves "unlimit".
        const auto comma = text.find(',');
        payload.pack = packOfToken(text.substr(0, comma));
        text = comma == text.npos ? "" : text.substr(comma + 1);
    }
    payload.inDiscount = text == "inDiscount" || text == "inDiscount,unlimit";
    if (text == "unlimit" || text == "inDiscount,unlimit") payload.unlimitUnits = 1;
    if (text == "unlimit,unlimit") payload.unlimitUnits = 2;
    return payload;
}

std::string PurchasePayload::text() const {
    std::string text = pack ? tokenOf(*pack) : "";
    const auto append = [&text](std::string_view token) { text.append(text.empty() ? "" : ",").append(token); };
    if (inDiscount) append("inDiscount");
    for (int i = 0; i < unlimitUnits; ++i) append("unlimit");
    return text;
}

}  // namespace player
