#pragma once

#include <map>
#include <string>
#include <utility>

#include "assets/support/files.h"
#include "assets/support/words.h"

namespace assets {

enum class NameKind { picture, animation, particle, text, sound, font };

struct Name {
    NameKind kind;
    std::string area;
    std::string name;
    std::string where;
    std::string value;  ///< of its constant; empty for a name that gets none
};

/// Every name that the sources declare, from which the C++ headers are made.
class NameTable {
public:
    /// Fails when the name is taken by another of its kind.
    void declare(const Name& name);

    /// Writes `<area>.h` for each area, touching only the headers that change.
    void writeHeaders(const Path& folder, const Words& areas) const;

private:
    std::string constants(const std::string& area, NameKind kind) const;

    std::map<std::pair<NameKind, std::string>, Name> _names;  ///< by kind and identifier
};

}  // namespace assets
