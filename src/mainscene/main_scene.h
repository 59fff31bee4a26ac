#pragma once

#include "engine/scene/component.h"

namespace orvanta {

class Canvas;
class Lobby2;
class LoginForm;
class MainPadMap;
class MessageBoxUnit;
class Top;
class TrainingLobby;

/// The application's one lasting screen: login, training-type lobby and game list. It is hidden while a game runs.
///
/// It is a state machine. To change its state from outside, write the pair of last and next state and show the main
/// scene's root: every showing runs the transition of the present pair.
class MainScene : public Component {
public:
    enum State { kNone, kLogin, kLobby, kGameList, kInGame };
    /// The layouts of the top bar.
    enum TopMode { kTopHidden, kTopOnline, kTopPartner, kTopCheckOnly, kTopOffline };

    static inline State fromState = kNone, toState = kNone;
    static inline TopMode topState = kTopHidden;
    static inline Ref<MainScene> _Instance;

    static void SetPair(State from, State to) {
        fromState = from;
        toState = to;
    }

    Ref<Canvas> canvas;
    Ref<LoginForm> login;
    Ref<TrainingLobby> lobby1;
    Ref<Lobby2> lobby2;
    Ref<Top> top;
    Ref<MainPadMap> padMap;

    /// Runs the transition of the present pair at once.
    void SetState();
    /// Writes the pair and runs it.
    void Go(State from, State to);

    void OnGoTrainClick();
    void OnLogoutClick() { Go(toState, kLogin); }
    static void OnQuitClick();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    static void setTopState();
    void RunTransition();
    void activeState();

    // The transitions
    void EnterLogin();
    void from0to2();
    void from0to3();
    void from1to2();
    void from2to2();
    void from2to3();
    void from3to2();
    void from4to0();
    void from4to2();
    void from4to3();
    void Relink();

    // What they wait for
    Routine from0to2Ansyc();
    Routine from0to3Ansyc();
    Routine from1to2Ansyc();
    Routine from4to2Ansyc();
    Routine from4to3Ansyc();
    Routine WaitBaseConfig();
    /// The record of the scene just left.
    Routine UploadRound();

    void BeginSync();
    void EndSync();
    /// Once the server no longer takes the login and nothing is in hand: a box, and then the login form.
    void AskToLogInAgain();

    /// The state whose panel is on the screen.
    State shown_ = kNone;
    Ref<MessageBoxUnit> syncBox_;
};

}  // namespace orvanta
