#pragma once

#include "checks/common/gabor_graph.h"
#include "engine/base/json.h"
#include "engine/ui/text.h"

namespace orvanta {

/// The server's report of one run of checks. It asks anew whenever it is shown.
class CheckReport : public Component {
public:
    /// Makes the hidden panel.
    static CheckReport& Build(Node parent);

    /// Of the check, as its record gives it.
    std::string time;

private:
    /// A text that shows a member of the reply, or of one of its sections.
    struct Cell {
        Ref<Text> text;
        std::string_view section, member;
    };

    void OnEnabled() override { Start(BindData()); }
    Routine BindData();
    void Fill(const Json& report);

    std::vector<Cell> cells_;
    Ref<Text> checkTime_;
    Ref<GaborGraph> graph_;
};

}  // namespace orvanta
