// The N field: a text field with up and down arrows whose Value is its text read as a 32-bit
// whole number (3 when it is none), never clamped while the user types or pastes. Change()
// follows every change of the text. Steps write ASCII digits held to 3..999 and change nothing
// when that is the old text; leaving the field corrects only a whole number outside 3..999.
//
// Every keyboard path (key presses with any modifier, composed and input-method text) and the
// accessible text and value interfaces pass one character rule: the ASCII, Persian and
// Arabic-Indic digits, the two signs and the decimal separator. Pasting is not limited by it.
//
// Keyboard focus: the display of another shape disables the field and a later circle enables it
// again; the field takes the focus back then, so typing goes on where it was. The correction to the nearer bound runs
// only when the focus moves to another control of this window, not when the field is disabled,
// another window becomes active or the field's own context menu opens.
#pragma once

#include <QAbstractSpinBox>

#include <cstdint>

class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    static constexpr std::int32_t MinValue = 3;
    static constexpr std::int32_t MaxValue = 999;
    static constexpr int MaxLength = 200;

    TSpinEdit(QWidget* Parent, const QString& Text, int Left, int Top);

    std::int32_t Value() const;
    void SetText(const QString& Text);

    // Text[Start, End) replaced by what the character rule takes of Typed, as if typed there:
    // at most MaxLength characters in all, one Change when the text differs from before, and
    // nothing when Typed has characters but none the rule takes.
    void ReplaceTyped(qsizetype Start, qsizetype End, QStringView Typed);

    // Called when another shape's display has disabled the field for the rest of the event: a
    // whole number outside 3..999 would otherwise bring the failing or clamped N back at the next
    // circle click, so it takes the nearer bound without a Change.
    void CorrectWhileDisabled();

    void stepBy(int Steps) override;

signals:
    void Change();

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* Event) override;
    bool event(QEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    bool IsTypeable(QChar Character) const;
    // The part of Typed that the character rule takes when Room characters are left.
    QString TypeablePart(QStringView Typed, qsizetype Room) const;
    bool CommitInputMethodText(QInputMethodEvent* Event);
    // A whole number outside 3..999 becomes the nearer bound; any other text stays as it is,
    // "007" and Persian digits within the range included.
    void CorrectToNearerBound();
    void SetCorrectedValue(std::int64_t Value);

    bool FRegainFocusOnEnable = false;
};
