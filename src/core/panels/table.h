#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace orvanta {

/// The layout of a striped table of texts under a row of headings.
struct Table {
    struct Column {
        const char* name;     ///< of its text in every row
        const char* heading;  ///< in Chinese
        float width;
    };

    std::span<const Column> columns;
    float rowHeight;

    /// Puts the headings that far below the panel's top, and returns the parent of the rows.
    Node Build(Node panel, float top) const;
    /// Appends a row with one text for each column.
    Node AddRow(Node rows, const std::vector<std::string>& texts) const;
};

}  // namespace orvanta
