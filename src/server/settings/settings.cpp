/*
 * Loads the server's settings from the shipped JSON file and then from an optional overlay.
 * applyFile() passes each member to apply(), which picks the reader by the key and assigns the
 * result. A key in the overlay therefore replaces the whole shipped value, lists included, and a
 * key that it leaves out keeps what was there. The readers throw a SettingsError at the first
 * problem, and load() turns it into an error result, so half-read settings are not returned.
 */
#include "server/settings/settings.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/server_limits.h"
#include "server/settings/calendar_settings.h"
#include "server/settings/setting.h"

namespace server {
namespace {

constexpr std::string_view kShippedFile = "res/server/settings.json";
constexpr int kLargestExtraPercent = 1000;
/// What the game lets a player type.
constexpr std::string_view kCodeCharacters = "abcdefghijklmnopqrstuvwxyz0123456789*";
constexpr std::size_t kLongestCode = 16;

// The numbers are the keys under which readGiftCode() stores the counts in GiftCode::items.
constexpr NamedNumber kGiftItems[] = {
    {"diamond", 1},   {"coin", 2},     {"level", 3},   {"forceremove", 4}, {"moveadd5", 5},  {"arrowsetting", 6},
    {"rearrange", 7}, {"energy30", 8}, {"energy5", 9}, {"energy1", 10},    {"purchase", 11},
};

RatePrompt readRatePrompt(const Setting& prompt) {
    prompt.allowOnly({"show", "fromLevel", "interval", "reward"});
    // The values go into the struct by position, so their order here must follow the struct's.
    return {prompt["show"].boolean(), readLevel(prompt["fromLevel"]), prompt["interval"].duration(),
            readAmount(prompt["reward"])};
}

UnlimitedEnergy readUnlimitedEnergy(const Setting& offer) {
    offer.allowOnly({"open", "interval"});
    return {offer["open"].boolean(), offer["interval"].duration()};
}

std::optional<Sale> readSale(const Setting& sale) {
    if (!sale.exists()) return std::nullopt;
    sale.allowOnly({"from", "every", "lasts", "extraPercent", "poster", "fromLevel"});
    return Sale{readSchedule(sale), sale["extraPercent"].integer(0, kLargestExtraPercent), readPicture(sale["poster"]),
                readLevel(sale["fromLevel"])};
}

GiftCode readGiftCode(const Setting& gift) {
    gift.allowOnly({"uses", "items"});
    GiftCode code{.uses = readAmount(gift["uses"])};
    // members() refuses anything but an object, so "items" must be one, though it may be empty.
    for (const auto& [name, count] : gift["items"].members()) {
        const auto item = std::ranges::find(kGiftItems, name, &NamedNumber::name);
        if (item == std::end(kGiftItems)) count.refuse("is not an item");
        // With "coin": 500 in the file, items[2] becomes 500.
        code.items[item->number] = readAmount(count);
    }
    return code;
}

auto readGiftCodes(const Setting& gifts) {
    decltype(Settings::giftCodes) codes;
    const auto members = gifts.members();
    // Counted before a single code is read, unlike in readListOfAtMost(), which reads the entries
    // first.
    if (std::ssize(members) > core::kMostGiftCodes) {
        gifts.refuse(fmt::format("holds more than the {} codes that a game keeps", core::kMostGiftCodes));
    }
    for (const auto& [code, gift] : members) {
        if (code.empty() || code.size() > kLongestCode || code.find_first_not_of(kCodeCharacters) != code.npos) {
            // The message spells out kLongestCode and kCodeCharacters by hand and has to change
            // with them.
            gift.refuse("must be named by 1 to 16 small letters, digits or asterisks");
        }
        codes[code] = readGiftCode(gift);
    }
    return codes;
}

/// A list that games read no further than `most`.
template <class Read>
auto readListOfAtMost(const Setting& list, Read read, int most) {
    // Every entry is read before the count is checked, so a faulty entry is reported ahead of an
    // overlong list; exactly `most` entries still pass.
    auto entries = list.list(read);
    if (std::ssize(entries) > most) list.refuse(fmt::format("must not hold more than {} entries", most));
    return entries;
}

Offer readOffer(const Setting& offer) {
    offer.allowOnly({"aid", "name", "package", "referrer", "icon", "reward"});
    // The icon is read from disk at this point, so a missing picture stops the load.
    return {offer["aid"].servedText(),      offer["name"].servedText(), offer["package"].servedText(),
            offer["referrer"].servedText(), readPicture(offer["icon"]), readAmount(offer["reward"])};
}

// Each branch overwrites its field and merges nothing. An unknown key is refused, so a misspelt
// one stops the load instead of being ignored, and a new setting needs a branch here before a file
// may name it.
void apply(Settings& settings, std::string_view key, const Setting& value) {
    if (key == "game")
        settings.game = value.text();
    else if (key == "verifyKey")
        settings.verifyKey = value.text();
    else if (key == "publicUrl")
        settings.publicUrl = value.servedText();
    else if (key == "friendLimit")
        settings.friendLimit = value.integer(0, core::kMostFriends);
    else if (key == "ratePrompt")
        settings.ratePrompt = readRatePrompt(value);
    else if (key == "unlimitedEnergy")
        settings.unlimitedEnergy = readUnlimitedEnergy(value);
    else if (key == "sale")
        settings.sale = readSale(value);
    else if (key == "activities")
        settings.calendar.activities = readListOfAtMost(value, readActivity, core::kMostCalendarEntries);
    else if (key == "packs")
        settings.calendar.packs = readListOfAtMost(value, readPack, core::kMostCalendarEntries);
    else if (key == "tasks")
        settings.calendar.tasks = readListOfAtMost(value, readTask, core::kMostCalendarEntries);
    else if (key == "notes")
        settings.calendar.notes = readListOfAtMost(value, readNote, core::kMostNotes);
    else if (key == "giftCodes")
        settings.giftCodes = readGiftCodes(value);
    else if (key == "offers")
        settings.offers = readListOfAtMost(value, readOffer, core::kMostOffers);
    else if (key == "patchFolder")
        settings.patches = readPatches(value);
    else
        value.refuse("is not a setting");
}

void applyFile(Settings& settings, const std::filesystem::path& file) {
    for (const auto& [key, value] : Setting::load(file).members()) apply(settings, key, value);
}

}  // namespace

core::Result<Settings> Settings::load(const std::filesystem::path& packageFolder,
                                      const std::optional<std::filesystem::path>& overlay) {
    try {
        Settings settings;
        applyFile(settings, packageFolder / kShippedFile);
        // Must come second, since the later file wins. A relative path in it counts from the
        // overlay's own folder, not from the package's.
        if (overlay) applyFile(settings, *overlay);
        return settings;
    } catch (const SettingsError& error) {
        return core::Error{error.what()};
    }
}

}  // namespace server
