/*
 * Parses XML with pugixml and copies the tree into plain elements that own their strings, so
 * nothing refers to the parser's document afterwards. Byte offsets from the parser are turned into
 * lines and columns by counting through the original text, both for each element and for errors.
 * The lookup methods then search the copied vectors in order.
 */
#include "engine/base/xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

namespace orvanta {
namespace {

struct Place {
    int line = 1, column = 1;
};

Place PlaceOf(std::string_view text, ptrdiff_t offset) {
    Place place;
    if (offset < 0) return {0, 0};
    // The scan starts at the beginning for each element, so its cost grows with the text's length
    // times the number of elements.
    for (char c : text.substr(0, std::min<size_t>(offset, text.size()))) {
        const bool newLine = c == '\n';
        place.line += newLine;
        // Columns count characters: a byte that continues one adds nothing.
        place.column = newLine ? 1 : place.column + ((c & 0xC0) != 0x80);
    }
    return place;
}

XmlElement Copy(const pugi::xml_node& node, std::string_view text) {
    // The offset is that of the name, so the column lies one past the "<".
    const Place place = PlaceOf(text, node.offset_debug());
    XmlElement element{.name = node.name(), .line = place.line, .column = place.column};
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            // Recursion follows the nesting, so a deeply nested document uses stack accordingly.
            element.children.push_back(Copy(child, text));
        } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            // Text may come in several pieces, around children or as CDATA, and they are joined
            // without a separator.
            element.text += child.value();
        }
    }
    return element;
}

}  // namespace

std::optional<std::string_view> XmlElement::attribute(std::string_view key) const {
    const auto found = std::ranges::find(attributes, key, &std::pair<std::string, std::string>::first);
    if (found == attributes.end()) return {};
    // The view points into this element's own string and ends with it.
    return found->second;
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    // The pointer leads into `children`, so it is good only while that vector is neither changed
    // nor destroyed.
    return found == children.end() ? nullptr : &*found;
}

std::vector<const XmlElement*> XmlElement::childrenNamed(std::string_view childName) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& element : children)
        if (element.name == childName) found.push_back(&element);
    return found;
}

XmlElement ParseXml(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    const pugi::xml_node root = document.document_element();
    if (result && root) return Copy(root, text);
    // An error of the parser brings its own offset; a document that parsed but has no element is
    // reported at its end.
    const Place place = PlaceOf(text, result ? static_cast<ptrdiff_t>(text.size()) : result.offset);
    const std::string problem = result ? "No element" : result.description();
    throw XmlError(fmt::format("{} at line {}, column {}", problem, place.line, place.column), place.line,
                   place.column);
}

}  // namespace orvanta
