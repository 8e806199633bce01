import QtQuick
import Trelm.Engine
import Trelm.CardTeam

// The wallet's balances, at the right of the top bar's lower row.
WalletDisplay {
    coinText: coins.figure
    pointsText: points.figure
    trainingText: training.figure

    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: Theme.margin
    y: Theme.touch + (Theme.touch - height) / 2
    width: row.width
    height: row.height

    Row {
        id: row
        spacing: Theme.grid

        WalletChip { id: coins; objectName: "coinText"; icon: "icons/coin.svg"; tint: Theme.gold }
        WalletChip { id: points; objectName: "pointsText"; icon: "icons/points.svg"; tint: Theme.accent }
        WalletChip { id: training; objectName: "trainingText"; icon: "icons/training.svg"; tint: Theme.success }
    }
}
