#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta {

/// An element of an XML document, as level files hold them; the whole document is read into memory.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    /// The text directly inside it, without its children's.
    std::string text;
    /// Where its name stands in the document, from 1, for messages about a bad element.
    int line = 0, column = 0;

    /// Nothing when it has no attribute of that name.
    std::optional<std::string_view> attribute(std::string_view key) const;
    /// The first child of that name; null when there is none.
    const XmlElement* child(std::string_view childName) const;
    /// In document order.
    std::vector<const XmlElement*> childrenNamed(std::string_view childName) const;
};

struct XmlError : std::runtime_error {
    XmlError(const std::string& message, int line, int column)
        : std::runtime_error(message), line(line), column(column) {}
    int line, column;
};

/// The root element of a document. Throws `XmlError` where the text is no well-formed XML.
XmlElement ParseXml(std::string_view text);

}  // namespace orvanta
