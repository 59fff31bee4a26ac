#pragma once

#include "engine/ui/button.h"

namespace orvanta::kit {

/// Makes a help panel when it is first asked for, and shows the same one ever after.
class rhs_HelpCtrl : public Component {
public:
    Template go;
    Node currentGo;

    void BtnHelpClick() {
        if (!currentGo) currentGo = Node::Instantiate(go);
        currentGo.Show();
    }
};

/// Puts a fresh copy of a game below its object shortly after it starts, in place of an only child.
class NewReplayeGame : public Component {
public:
    Template m;

private:
    void OnStarted() override {
        constexpr float kDelaySeconds = 0.3f;
        if (node().childCount() == 1) node().ChildAt(0).Destroy();
        After(kDelaySeconds, [this] { Node::Instantiate(m, node()); });
    }
};

/// The button on its object shows and hides the first child in turn.
class RegulationCon : public Component {
    void OnStarted() override {
        node().Get<Button>().onClick.Add(*this, [this] { node().ChildAt(0).SetActive(shown_ = !shown_); });
    }

    bool shown_ = false;
};

}  // namespace orvanta::kit
