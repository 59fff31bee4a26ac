#pragma once

#include <string>

#include "engine/scene/event.h"

namespace orvanta {

class GaborGraph;
class Text;
struct CheckRecordText;

/// The patient's check records, a page at a time. It starts at the first page whenever it is shown.
class CheckRecordPanel : public Component {
public:
    Node Content;
    Ref<Text> CheckLogPageMin, CheckLogPageMax;
    Ref<GaborGraph> graph;
    /// A record's time was pressed, to see the report of that moment.
    Event<const std::string&> onReportWanted;

    void CheckLogUpPageOnClick();
    void CheckLogDownPageOnClick();
    /// Pages count from 1.
    void SetDataPage(int index);

private:
    void OnEnabled() override { SetDataPage(1); }
    void AddRow(int number, const CheckRecordText& record, const std::string& time);

    int pagemin_ = 1, pagemax_ = 1;
};

/// A sheet of 1500 x 860 units without a ground of its own. Set the panel's `graph`, which should lie above it.
void CheckRecordPanelTemplate(Node root);

}  // namespace orvanta
