#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json.h"
#include "player/amounts.h"
#include "player/live/day_stamp.h"

namespace player {

struct Context;

/// Loads or saves one JSON object. A record names its keys once, in a `serialize(Archive&)`, so that what is written
/// and what is read cannot drift apart. A key that is missing or wrongly typed leaves its field alone, and so does a
/// number out of its range, save for a count, which is read as the nearer end of its range, and a stamp ahead of its
/// clock, which is read as now.
class Archive {
public:
    struct Range {
        int low;
        int high;
    };
    static constexpr Range kAnyNumber{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    static constexpr Range kCount{0, std::numeric_limits<int>::max()};

    /// An archive that saves.
    Archive() = default;
    /// An archive that loads from `source`, judging its stamps by `clocks`.
    Archive(core::JsonReader source, StampClocks clocks) : _source(std::move(source)), _clocks(clocks) {}
    /// An archive that reads the record's own fields again, as a loading one would, once its clocks have moved: it
    /// brings every stamp ahead of its clock back to now and leaves every other field as it stands.
    static Archive bringingBack(StampClocks clocks);

    bool isLoading() const { return _source.has_value(); }

    void field(std::string_view key, bool& value);
    void field(std::string_view key, int& value, Range range = kCount);
    void field(std::string_view key, std::int64_t& value);
    void field(std::string_view key, std::span<int> values, Range range = kCount);
    /// A count or a balance. No game makes one below 0 or beyond `most`: such a number is read as the nearer of the
    /// two.
    void count(std::string_view key, int& value, int most);
    /// An optional field is not written while it has no value.
    void field(std::string_view key, std::optional<std::int64_t>& value);
    /// A time stamped by `clock`. Says whether it lay ahead of the clock and now counts as now.
    bool stamp(std::string_view key, std::int64_t& value, StampClock clock);
    bool stamp(std::string_view key, std::optional<std::int64_t>& value, StampClock clock);
    /// The stamp of something that comes once a calendar day: its time under `key`, as stamp() keeps it, and its zone
    /// beside it. A time read without a zone that a device can be in counts in the zone now.
    bool stamp(std::string_view key, DayStamp& value, StampClock clock);

    using Save = std::function<core::Json()>;
    using Load = std::function<void(const core::JsonReader& saved)>;
    /// A field with a form of its own that holds no stamp. `load` is called only if the key holds a list or an object;
    /// bringing stamps back passes it over.
    void field(std::string_view key, const Load& load, const Save& save);
    /// What `clock` reads now, absent while it is not known.
    using StampedLoad = std::function<void(const core::JsonReader& saved, std::optional<std::int64_t> now)>;
    /// Brings the field's stamps ahead of `now` back to it, in the record as it stands, and says whether there was any.
    using BringBack = std::function<bool(std::int64_t now)>;
    /// A field with a form of its own that holds stamps of `clock`, the only kind of field whose reader is told the
    /// time. Bringing stamps back walks the record itself, while its clock is known.
    void field(std::string_view key, StampClock clock, const StampedLoad& load, const Save& save,
               const BringBack& bringBack);

    /// Whether an archive that brings stamps back has moved any.
    bool hasBroughtBack() const { return _hasBroughtBack; }

    /// What a saving archive has gathered.
    core::Json result() && { return std::move(_target); }

private:
    std::optional<core::JsonReader> _source;
    core::Json _target = core::Json::object();
    StampClocks _clocks;
    bool _bringsBack = false;
    bool _hasBroughtBack = false;
};

/// The clocks of the rules, as stamps are judged by them.
StampClocks stampClocks(const Context& context);

/// A whole number as a loading archive reads one: absent unless it lies in `range`.
std::optional<int> readWithin(const core::JsonReader& saved, Archive::Range range);
/// An id that the game server takes, or nothing: what the game keeps it sends back.
std::optional<std::string> readId(const core::JsonReader& saved);

/// The entries of a map with whole numbers as keys, written as an object or as a list (from 1) with empty slots. Only
/// keys in `keys` are read, so the map holds no more entries than they number.
std::vector<std::pair<int, core::JsonReader>> numberedEntries(const core::JsonReader& saved, Archive::Range keys);

/// A fresh Record with the sound fields of `saved` laid over it.
template <class Record>
Record restored(const core::JsonReader& saved, const Context& context, Record record = {}) {
    Archive archive(saved, stampClocks(context));
    record.serialize(archive);
    return record;
}

template <class Record>
core::Json savedForm(Record record) {
    Archive archive;
    record.serialize(archive);
    return std::move(archive).result();
}

}  // namespace player
