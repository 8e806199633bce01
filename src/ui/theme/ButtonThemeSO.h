#pragma once

#include "ColorModeSwitcher.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

namespace trelm {

/// The colours a tinted control takes in each of its states.
struct ColorBlock {
    Q_GADGET
    QML_VALUE_TYPE(colorBlock)
    Q_PROPERTY(QColor normalColor MEMBER normalColor)
    Q_PROPERTY(QColor highlightedColor MEMBER highlightedColor)
    Q_PROPERTY(QColor pressedColor MEMBER pressedColor)
    Q_PROPERTY(QColor selectedColor MEMBER selectedColor)
    Q_PROPERTY(QColor disabledColor MEMBER disabledColor)
    Q_PROPERTY(double colorMultiplier MEMBER colorMultiplier)
    Q_PROPERTY(double fadeDuration MEMBER fadeDuration)

public:
    QColor normalColor{255, 255, 255};
    /// What a selectable control that follows the colour mode is painted with.
    QColor highlightedColor{245, 245, 245};
    QColor pressedColor{200, 200, 200};
    QColor selectedColor{245, 245, 245};
    QColor disabledColor{200, 200, 200, 128};
    double colorMultiplier = 1;
    /// Seconds from one state's colour to the next.
    double fadeDuration = 0.1;

    /// A block that nothing was given: every colour transparent black, no multiplier and no fade.
    bool IsUnset() const;

    bool operator==(const ColorBlock&) const = default;
};

/// One look of a button theme: the colours, pictures and fonts of one colour mode.
class SpriteColorModeState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The `EColorMode` this look is for.
    Q_PROPERTY(int colorMode MEMBER colorMode)
    /// The pictures of a picture-swapping button, by state; the pressed one is shown as its normal look.
    Q_PROPERTY(QString sprite MEMBER sprite)
    Q_PROPERTY(QString pressedSprite MEMBER pressedSprite)
    Q_PROPERTY(QString disabledSprite MEMBER disabledSprite)
    Q_PROPERTY(QString highlightedModeSprite MEMBER highlightedModeSprite)
    Q_PROPERTY(trelm::ColorBlock colorBlock MEMBER colorBlock)
    Q_PROPERTY(QColor normalColor MEMBER normalColor)
    Q_PROPERTY(QColor highlightedColorOverride MEMBER highlightedColorOverride)
    Q_PROPERTY(QColor normalTextColor MEMBER normalTextColor)
    Q_PROPERTY(QColor disabledTextColor MEMBER disabledTextColor)
    Q_PROPERTY(QColor highlightedTextColor MEMBER highlightedTextColor)
    Q_PROPERTY(bool updateFontAssets MEMBER updateFontAssets)
    Q_PROPERTY(QFont normalFontAsset MEMBER normalFontAsset)
    Q_PROPERTY(QFont disabledFontAsset MEMBER disabledFontAsset)
    Q_PROPERTY(QFont highlightedFontAsset MEMBER highlightedFontAsset)

public:
    using QObject::QObject;

    int colorMode = int(EColorMode::SystemDefault);
    QString sprite;
    QString pressedSprite;
    QString disabledSprite;
    QString highlightedModeSprite;
    ColorBlock colorBlock;
    QColor normalColor{255, 255, 255};
    QColor highlightedColorOverride{255, 255, 255};
    QColor normalTextColor{0, 0, 0, 0};
    QColor disabledTextColor{0, 0, 0, 0};
    QColor highlightedTextColor{0, 0, 0, 0};
    bool updateFontAssets = false;
    QFont normalFontAsset;
    QFont disabledFontAsset;
    QFont highlightedFontAsset;
};

/// How a button shows its states, and its looks for each colour mode.
class ButtonThemeSO : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool updateTextColor MEMBER m_updateTextColor)
    Q_PROPERTY(Transition transition MEMBER m_transition)
    Q_PROPERTY(QQmlListProperty<trelm::SpriteColorModeState> lightModeSpriteStates READ Looks)
    /// The text colours that a theme made afresh gives its two looks.
    Q_PROPERTY(QColor lightModeNormalTextColor MEMBER m_lightModeNormalTextColor)
    Q_PROPERTY(QColor lightModeDisabledTextColor MEMBER m_lightModeDisabledTextColor)
    Q_PROPERTY(QColor darkModeNormalTextColor MEMBER m_darkModeNormalTextColor)
    Q_PROPERTY(QColor darkModeDisabledTextColor MEMBER m_darkModeDisabledTextColor)
    Q_CLASSINFO("DefaultProperty", "lightModeSpriteStates")

public:
    enum Transition { None, ColorTint, SpriteSwap };
    Q_ENUM(Transition)

    using QObject::QObject;

    bool UpdateTextColor() const { return m_updateTextColor; }
    Transition GetTransition() const { return m_transition; }

    /// The look for the mode; the first look when none is for it; null without looks.
    SpriteColorModeState* GetSpriteColorModeState(EColorMode colorMode) const;
    void AddLook(SpriteColorModeState* look) { m_looks.append(look); }
    const QList<SpriteColorModeState*>& SpriteStates() const { return m_looks; }
    /// Starts the theme afresh: a light and a dark look, in that order, with the default colour block and the
    /// theme's text colours of their mode, the normal one also for the highlighted text.
    Q_INVOKABLE void Reset();
    /// Gives every look whose colour block is unset the default block; whether any look changed.
    Q_INVOKABLE bool EnsureDefaultColorBlocks();

private:
    QQmlListProperty<SpriteColorModeState> Looks() { return {this, &m_looks}; }

    bool m_updateTextColor = true;
    Transition m_transition = ColorTint;
    QList<SpriteColorModeState*> m_looks;
    QColor m_lightModeNormalTextColor{255, 255, 255};
    QColor m_lightModeDisabledTextColor{255, 255, 255, 0x63};
    QColor m_darkModeNormalTextColor{2, 2, 2};
    QColor m_darkModeDisabledTextColor{0, 0, 0, 0x63};
};

} // namespace trelm
