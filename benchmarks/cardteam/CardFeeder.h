#pragma once

#include "records/cardteam/PlayerCard.h"

#include <QObject>
#include <QQuickItem>

/// Hands the plain grid's delegates their cards, as the card list hands its tiles theirs.
class CardFeeder : public QObject {
    Q_OBJECT

public:
    explicit CardFeeder(std::vector<std::shared_ptr<trelm::PlayerCard>> cards) : m_cards(std::move(cards)) {}

    Q_INVOKABLE void fill(QQuickItem* tile, int index) const;

private:
    std::vector<std::shared_ptr<trelm::PlayerCard>> m_cards;
};
