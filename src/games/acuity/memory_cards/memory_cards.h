#pragma once

#include "card.h"
#include "games/kit/timed_game.h"

namespace orvanta::memory_cards {

/// Three ever larger boards of pairs, each with its own clock. The score carries over.
class MemoryCards : public kit::TimedGame {
public:
    /// Holds the cards.
    Node table;
    /// One for each level; only the present one shows.
    std::vector<Node> markers;
    Node btnNextLv;

    void GoLv();
    void OnReplayLevelClick();

private:
    void OnStarted() override;
    void Deal();
    void AddCard(int id, Vec2 position);
    void Press(Card& card);
    void RestHand();
    Routine Judge(Ref<Card> first, Ref<Card> second);
    void ScoreAdd();
    void OfferNextLevel();
    /// The game is won at a score, and lost where the level's time runs out first.
    void OnTimeUp() override { End(Outcome::Lost); }

    /// From 0.
    int level_ = 0;
    int pairsLeft_ = 0;
    /// The card that waits for its partner.
    Ref<Card> open_;
    float nextPressAt_ = 0;
    bool dealing_ = false;
    bool won_ = false;
};

}  // namespace orvanta::memory_cards
