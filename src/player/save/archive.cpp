#include "player/save/archive.h"

#include "core/text.h"
#include "player/context.h"
#include "player/live/server_clock.h"

namespace player {

namespace {

template <class Field, class Value>
void take(Field& field, std::optional<Value> value) {
    if (value) field = std::move(*value);
}

}  // namespace

std::optional<int> readWithin(const core::JsonReader& saved, Archive::Range range) {
    const auto number = saved.integer();
    return number && *number >= range.low && *number <= range.high ? number : std::nullopt;
}

std::optional<std::string> readId(const core::JsonReader& saved) {
    auto id = saved.text();
    return id && core::isSendableId(*id) ? id : std::nullopt;
}

StampClocks stampClocks(const Context& context) {
    const ServerClock& server = context.serverClock;
    return {.device = context.deviceClock.now(),
            .server = server.isSound() ? std::optional{server.now()} : std::nullopt};
}

Archive Archive::bringingBack(StampClocks clocks) {
    Archive archive;
    archive._clocks = clocks;
    archive._bringsBack = true;
    return archive;
}

void Archive::field(std::string_view key, bool& value) {
    if (_bringsBack) return;
    if (_source) return take(value, (*_source)[key].boolean());
    _target.add(key, value);
}

void Archive::field(std::string_view key, int& value, Range range) {
    if (_bringsBack) return;
    if (_source) return take(value, readWithin((*_source)[key], range));
    _target.add(key, value);
}

void Archive::count(std::string_view key, int& value, int most) {
    if (_bringsBack) return;
    if (_source) return take(value, readCount((*_source)[key], most));
    _target.add(key, value);
}

void Archive::field(std::string_view key, std::int64_t& value) {
    if (_bringsBack) return;
    if (_source) return take(value, readStamp((*_source)[key]));
    _target.add(key, value);
}

void Archive::field(std::string_view key, std::optional<std::int64_t>& value) {
    if (_bringsBack) return;
    if (_source) return take(value, readStamp((*_source)[key]));
    _target.add(key, value);
}

bool Archive::stamp(std::string_view key, std::int64_t& value, StampClock clock) {
    std::optional<std::int64_t> stamp = value;
    const bool wasAhead = this->stamp(key, stamp, clock);
    value = stamp.value_or(value);
    return wasAhead;
}

bool Archive::stamp(std::string_view key, DayStamp& value, StampClock clock) {
    constexpr Range kZones{-static_cast<int>(core::kMostZoneOffset), static_cast<int>(core::kMostZoneOffset)};
    const std::string zoneKey = std::string(key) + "Zone";
    const bool wasAhead = stamp(key, value.time, clock);
    if (_bringsBack) return wasAhead;
    if (_source) {
        if (readStamp((*_source)[key])) value.zone = readWithin((*_source)[zoneKey], kZones);
        return wasAhead;
    }
    _target.add(zoneKey, value.zone);
    return wasAhead;
}

bool Archive::stamp(std::string_view key, std::optional<std::int64_t>& value, StampClock clock) {
    const auto now = _clocks.now(clock);
    if (_source) {
        const core::JsonReader saved = (*_source)[key];
        const auto stamp = readStamp(saved, now);
        if (!stamp) return false;
        value = stamp;
        return stamp != readStamp(saved);
    }
    if (_bringsBack) {
        if (!value || !now || *value <= *now) return false;
        value = now;
        _hasBroughtBack = true;
        return true;
    }
    _target.add(key, value);
    return false;
}

void Archive::field(std::string_view key, std::span<int> values, Range range) {
    const auto load = [&](const core::JsonReader& saved) {
        for (std::size_t i = 0; i < values.size(); ++i) take(values[i], readWithin(saved.at(i), range));
    };
    field(key, load, [&] { return core::Json::listOf(values); });
}

void Archive::field(std::string_view key, const Load& load, const Save& save) {
    if (_bringsBack) return;
    if (!_source) {
        _target.add(key, save());
    } else if (const auto saved = (*_source)[key]; saved.isObject() || saved.isList()) {
        load(saved);
    }
}

void Archive::field(std::string_view key, StampClock clock, const StampedLoad& load, const Save& save,
                    const BringBack& bringBack) {
    const auto now = _clocks.now(clock);
    if (_bringsBack) {
        if (now && bringBack(*now)) _hasBroughtBack = true;
        return;
    }
    field(
        key, [&](const core::JsonReader& saved) { load(saved, now); }, save);
}

std::vector<std::pair<int, core::JsonReader>> numberedEntries(const core::JsonReader& saved, Archive::Range keys) {
    std::vector<std::pair<int, core::JsonReader>> entries;
    const auto isKey = [keys](std::int64_t number) { return number >= keys.low && number <= keys.high; };
    int position = 0;
    for (const auto& item : saved.items(keys.high > 0 ? static_cast<std::size_t>(keys.high) : 0)) {
        ++position;
        if (item.exists() && isKey(position)) entries.emplace_back(position, item);
    }
    const auto isEntry = [&isKey](const std::string& key, const core::JsonReader& value) {
        const auto number = core::parseInteger(key);
        return number && isKey(*number) && value.exists();
    };
    const auto width = static_cast<std::size_t>(std::int64_t{keys.high} - keys.low + 1);
    for (const auto& [key, value] : saved.members(width, isEntry)) {
        entries.emplace_back(static_cast<int>(*core::parseInteger(key)), value);
    }
    return entries;
}

}  // namespace player
