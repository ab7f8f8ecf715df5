/*
 * Expands one SVG element into markup that stands on its own. `compose` walks the element through
 * `content`, `repeated` and `single`, which pass scopes downwards, so parameters set on an element
 * reach its children but not its siblings. Attributes and text may refer to other elements;
 * `import` expands those by the same walk, and `define` stores each result once under a new id.
 * The definitions grow throughout the walk, so they are put in front of the body only at the end.
 */
#include "assets/picture/svg_composer.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "assets/picture/emoji_set.h"
#include "assets/picture/lettering.h"
#include "assets/support/error.h"
#include "core/text.h"

namespace assets {
namespace {

// Limits how many imports may be open inside each other, which is what stops a circle of
// references.
constexpr int kDeepestReference = 32;
constexpr std::string_view kParameterPrefix = "data-";

/// Elements that draw nothing where they stand; they are copied when something refers to them.
constexpr std::array kDefinitions{"defs",     "symbol", "linearGradient", "radialGradient", "filter",
                                  "clipPath", "mask",   "pattern",        "marker",         "style"};
// These steer the expansion and are left out of the result. An `id` goes too, because a copy gets
// a new one from `define`.
constexpr std::array kOwnAttributes{"id", "if", "for"};
constexpr std::array kCanvasAttributes{"viewBox", "x", "y", "width", "height"};

bool isAmong(std::string_view name, const auto& names) {
    return std::ranges::find(names, name) != names.end();
}

bool isCanvas(pugi::xml_node node) {
    return isAmong(node.name(), std::array{"svg", "symbol"});
}

// Values are written between double quotes, so any double quote inside one becomes a single quote;
// otherwise it would end the attribute early.
std::string tag(std::string_view name, const Variables& attributes, const std::string& content) {
    std::string text = fmt::format("<{}", name);
    for (const auto& [key, value] : attributes)
        text += fmt::format(R"( {}="{}")", key, core::replaceAll(value, "\"", "'"));
    return text + fmt::format(">{}</{}>", content, name);
}

// Passes on just the attributes that act on a finished group. Others, such as `x` or `size`, have
// been used up in making the content.
std::string wrapInGroup(const Variables& attributes, const std::string& content) {
    Variables kept;
    for (const char* name : {"transform", "opacity", "filter", "clip-path", "mask", "style"}) {
        if (attributes.contains(name)) kept[name] = lookUp(attributes, name);
    }
    return tag("g", kept, content);
}

/// The file that an element stands in, and the parameters in force there.
struct Scope {
    Path file;
    Variables variables;

    std::string valueOf(pugi::xml_attribute attribute) const { return substitute(attribute.value(), variables); }

    /// Takes the node's `data-` attributes as parameters, but for those in `kept`.
    void takeParameters(pugi::xml_node node, const Variables& kept) {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (!name.starts_with(kParameterPrefix)) continue;
            const std::string key(name.substr(kParameterPrefix.size()));
            // The value is worked out with the parameters taken so far, so an attribute can use
            // one that stands before it.
            if (!kept.contains(key)) variables[key] = valueOf(attribute);
        }
    }
};

// Given parameters win, then the element's own, then those of the file's root. With `data-c` red
// on the root and blue on the element, `c` is blue, unless the caller gave another value.
Scope enter(const SvgElement& element, const Variables& given) {
    Scope scope{element.file, given};
    scope.takeParameters(element.node.root().first_child(), given);
    scope.takeParameters(element.node, given);
    return scope;
}

// An element that is no canvas, or has no viewBox, is measured by the root of its file. Numbers
// may be parted by commas or spaces, and the size is turned into edges: `10 0 80 40` runs from 10
// to 90 across.
Bounds canvasOf(pugi::xml_node node, const Scope& scope) {
    if (!isCanvas(node) || !node.attribute("viewBox")) node = node.root().first_child();
    std::istringstream numbers(core::replaceAll(scope.valueOf(node.attribute("viewBox")), ",", " "));
    double x = 0, y = 0, width = 0, height = 0;
    if (!(numbers >> x >> y >> width >> height)) fail("the drawing needs a viewBox");
    return {x, y, x + width, y + height};
}

bool isWanted(pugi::xml_node node, const Scope& scope) {
    if (!node.attribute("if")) return true;
    const std::string condition = scope.valueOf(node.attribute("if"));
    // Text that is not a number counts as 1, so any word means yes, while an empty value, zero or
    // a negative number means no.
    return !condition.empty() && core::parseNumber(condition).value_or(1) > 0;
}

class Composer {
public:
    Composer(SvgLibrary& library, Fonts& fonts) : _library(library), _fonts(fonts) {}

    Drawing compose(const SvgElement& element, const Variables& parameters) {
        const Scope scope = enter(element, parameters);
        const pugi::xml_node node = element.node;
        std::string body;
        // Style sheets are taken from the whole file, wherever they stand, because `content`
        // passes over them.
        for (const auto& style : node.root().select_nodes("//style"))
            body += tag("style", {}, content(style.node(), scope));
        const pugi::xml_node root = node.root().first_child();
        std::string picture = isCanvas(node) ? content(node, scope) : repeated(node, scope);
        // A symbol's own attributes go on an inner group and the root's on the outer one, so that
        // the symbol's win where both set the same inherited property, such as `fill`.
        if (isCanvas(node) && node != root) picture = styledLike(node, scope, picture);
        body += styledLike(root, scope, picture);
        return {canvasOf(node, scope), tag("defs", {}, _definitions) + body};
    }

private:
    // Stands in for a canvas with a plain group that keeps what its content inherits. The place
    // and size are left out, since the drawing carries its bounds separately.
    std::string styledLike(pugi::xml_node canvas, const Scope& scope, const std::string& markup) {
        Variables attributes;
        for (const pugi::xml_attribute attribute : canvas.attributes()) {
            if (!isAmong(attribute.name(), kCanvasAttributes)) copyAttribute(attribute, scope, attributes);
        }
        return tag("g", attributes, markup);
    }

    std::string content(pugi::xml_node node, const Scope& scope) {
        std::string text;
        for (const pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) {
                // Text goes through `withImports` as well, because the rules of a style sheet can
                // hold `url(...)`.
                text += withImports(substitute(child.value(), scope.variables), scope);
            } else if (!isAmong(child.name(), kDefinitions)) {
                text += repeated(child, scope);
            }
        }
        return text;
    }

    // Each turn of a loop has its own set of variables, so nothing set in one turn leaks into the
    // next.
    std::string repeated(pugi::xml_node node, const Scope& scope) {
        if (!node.attribute("for")) return single(node, scope);
        std::string text;
        for (const Variables& turn : loopTurns(scope.valueOf(node.attribute("for")), scope.variables)) {
            text += single(node, {scope.file, turn});
        }
        return text;
    }

    std::string single(pugi::xml_node node, const Scope& outer) {
        const std::string_view name = node.name();
        Scope scope = outer;
        // On most elements `data-` attributes are defaults, and parameters in force win. On a
        // `use` they win instead, which is how a drawing hands values to the element it refers to:
        // `import` passes them on as given.
        scope.takeParameters(node, name == "use" ? Variables() : outer.variables);
        // This comes before the attributes are read, because reading them would copy in the
        // definitions of an element that is then dropped.
        if (!isWanted(node, scope)) return "";
        const Line attributes{{}, {}, attributesOf(node, scope)};
        if (name == "emoji") return emoji(attributes);
        if (name == "word") return word(substitute(node.text().get(), scope.variables), attributes);
        return tag(name, attributes.options, content(node, scope));
    }

    Variables attributesOf(pugi::xml_node node, const Scope& scope) {
        Variables attributes;
        for (const pugi::xml_attribute attribute : node.attributes()) copyAttribute(attribute, scope, attributes);
        return attributes;
    }

    void copyAttribute(pugi::xml_attribute attribute, const Scope& scope, Variables& attributes) {
        const std::string name = attribute.name();
        if (isAmong(name, kOwnAttributes) || name.starts_with(kParameterPrefix) || name.starts_with("xml")) return;
        // Matches `xlink:href` as well as `href`, and writes both as `href`.
        if (name.ends_with("href")) {
            attributes["href"] = import(scope.valueOf(attribute), scope);
        } else {
            attributes[name] = withImports(scope.valueOf(attribute), scope);
        }
    }

    std::string emoji(const Line& attributes) {
        const double size = attributes.number("size", 32);
        const std::string image = EmojiSet::placeholder(attributes.text("name"), size);
        // The image is defined at 32 units a side and scaled where it is used, so size 48 gives a
        // scale of 1.5. It holds a placeholder, which `EmojiSet::embed` deals with just before
        // rendering.
        const std::string id = define(fmt::format(R"(<image width="32" height="32" href="{}"/>)", image));
        return wrapInGroup(attributes.options,
                           fmt::format(R"svg(<use href="{}" transform="translate({} {}) scale({})"/>)svg", id,
                                       attributes.number("x", 0), attributes.number("y", 0), size / 32));
    }

    std::string word(const std::string& text, const Line& attributes) {
        // So wide that a word without a `width` is in practice not held to one.
        constexpr double kAnyWidth = 1e6;
        const Pair centre{attributes.number("x", 0), attributes.number("y", 0)};
        const Lettering lettering(_fonts, attributes);
        return wrapInGroup(attributes.options, lettering.placed(text, centre, attributes.number("width", kAnyWidth)));
    }

    std::string withImports(std::string text, const Scope& scope) {
        constexpr std::string_view kOpening = "url(";
        for (auto at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at)) {
            // Stepping past the opening keeps the search from finding the same reference again
            // after it is replaced. `url(#glow)` may become `url(#d0)`, and the search goes on
            // from the `#`.
            at += kOpening.size();
            const std::size_t length = text.find(')', at) - at;
            text.replace(at, length, import(text.substr(at, length), scope));
        }
        return text;
    }

    /// Copies the element referred to into the definitions, and returns the reference to the copy.
    std::string import(const std::string& reference, const Scope& scope) {
        if (++_depth > kDeepestReference) fail("'{}' refers to itself", reference);
        const SvgElement element = _library.find(reference, scope.file);
        // Inner references are expanded during this call, so their definitions are complete before
        // this one is added.
        const std::string markup = repeated(element.node, enter(element, scope.variables));
        --_depth;
        // An id needs exactly one element to sit on. A loop may give several or none, and an
        // unwanted element gives nothing, so these are wrapped in a group.
        return define(markup.empty() || element.node.attribute("for") ? tag("g", {}, markup) : markup);
    }

    // Equal markup shares one id, so a gradient used ten times with the same parameters is written
    // once, and with other parameters again. The number is the count of entries before this one:
    // `d0`, `d1` and so on.
    std::string define(const std::string& markup) {
        const auto [entry, isNew] = _ids.try_emplace(markup, fmt::format("d{}", _ids.size()));
        if (isNew) {
            // The id goes right behind the element's name: `<g fill="red">` becomes `<g id="d2"
            // fill="red">`. The markup must therefore start with a tag.
            const auto nameEnd = markup.find_first_of(" >");
            _definitions +=
                fmt::format(R"({} id="{}"{})", markup.substr(0, nameEnd), entry->second, markup.substr(nameEnd));
        }
        return "#" + entry->second;
    }

    SvgLibrary& _library;
    Fonts& _fonts;
    std::map<std::string, std::string> _ids;  ///< by markup
    std::string _definitions;
    int _depth = 0;
};

}  // namespace

// A new composer for each drawing starts the ids at `d0` again, so the markup does not depend on
// what was composed before. The picture cache relies on that, because its key is a digest of this
// markup.
Drawing composeSvg(const SvgElement& element, const Variables& parameters, SvgLibrary& library, Fonts& fonts) {
    return Composer(library, fonts).compose(element, parameters);
}

}  // namespace assets
