#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquicktext_p.h>

namespace engine {

/// A text label. Plain text unless told otherwise, so that a league's name cannot fetch a picture; long texts elide.
/// `SetKey` shows a user-facing text by its key.
class Label : public QQuickText {
    Q_OBJECT
    QML_ELEMENT
    /// The key of the text shown, when it was set by key; it follows a change of language.
    Q_PROPERTY(QString key READ Key WRITE SetKey NOTIFY keyChanged)
    /// The colour that the text is drawn on, where code colours the text: a colour given that would not read on it
    /// is brightened or darkened until it does. None by default.
    Q_PROPERTY(QColor legibleOn READ LegibleOn WRITE SetLegibleOn NOTIFY legibleOnChanged)

public:
    explicit Label(QQuickItem* parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString& text);
    QString Key() const { return m_key; }
    void SetKey(const QString& key);
    /// A text with arguments in `{0}` places, the pattern found by its key.
    void SetKey(const QString& key, const QStringList& arguments);
    QColor LegibleOn() const { return m_legibleOn; }
    void SetLegibleOn(const QColor& ground);

Q_SIGNALS:
    void keyChanged();
    void legibleOnChanged();

private:
    void KeepLegible();

    QString m_key;
    QColor m_legibleOn;
    QColor m_given; // the colour set from outside, before it was made legible
    QColor m_shown;
};

} // namespace engine
