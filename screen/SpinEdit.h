// The N field: a text field with up and down arrows whose Value is its text read as a 32-bit
// whole number (3 when it is none), never clamped while the user types or pastes. Change()
// follows every change of the text. Steps and the correction on leaving the field hold the text
// to 3..999 and change nothing when the corrected text equals the old one.
//
// Keyboard focus: a display disables the field and re-enables it for the circle; the field takes
// the focus back then, so typing goes on where it was. The correction to the nearer bound runs
// only when the focus moves to another control of this window, not when the field is disabled or
// another window becomes active.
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

    void stepBy(int Steps) override;

signals:
    void Change();

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    bool IsRefusedKey(const QKeyEvent& Event) const;
    void SetCorrectedValue(std::int64_t Value);

    bool FRegainFocusOnEnable = false;
};
