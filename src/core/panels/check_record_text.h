#pragma once

#include <string>

namespace orvanta {

/// One stored check, as the record list shows it.
struct CheckRecordText {
    std::string checkName, checkResult, details, remark;

    /// Both in the user's language; empty for an unknown check, or for details that lack their items.
    std::string Name() const;
    std::string Result() const;
    /// The remark holds a contrast-sensitivity curve.
    bool HasGraph() const;
};

}  // namespace orvanta
