#pragma once

#include "engine/ui/text.h"

namespace orvanta {

/// The trainings that the patient has played, a page at a time.
class TrainingRecordsPanel : public Component {
public:
    /// A sheet of the personal centre.
    static void Build(Node root);

private:
    void OnEnabled() override { SetDataPage(pagemin_); }
    /// Pages count from 1; one that does not exist is ignored.
    void SetDataPage(int index);

    Node content_;
    Ref<Text> pageLabel_;
    int pagemin_ = 1, pagemax_ = 1;
};

}  // namespace orvanta
