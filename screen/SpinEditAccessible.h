// The N field as assistive technology sees it: a spin box whose value is Value() within the
// arrows' range 3..999, whose text reads like any line edit's, and whose every edit (text,
// value, insert, delete, replace) is typing: the character rule, at most 200 characters, one
// change per edit, nothing while the field is disabled. The typing is posted (AssistiveAct.h);
// no edit, selection, cursor move or action acts while a modal box is up. Every change of the
// text is announced as a change of value.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;
class TSpinEdit;

class TSpinEditAccessible : public QAccessibleWidget,
                            public QAccessibleValueInterface,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit TSpinEditAccessible(TSpinEdit* Field);

    void* interface_cast(QAccessible::InterfaceType Type) override;
    QString text(QAccessible::Text Kind) const override;
    void setText(QAccessible::Text Kind, const QString& Text) override;
    void doAction(const QString& Action) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& Value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    void selection(int SelectionIndex, int* StartOffset, int* EndOffset) const override;
    int selectionCount() const override;
    void addSelection(int StartOffset, int EndOffset) override;
    void removeSelection(int SelectionIndex) override;
    void setSelection(int SelectionIndex, int StartOffset, int EndOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int Position) override;
    QString text(int StartOffset, int EndOffset) const override;
    int characterCount() const override;
    QRect characterRect(int Offset) const override;
    int offsetAtPoint(const QPoint& Point) const override;
    void scrollToSubstring(int StartIndex, int EndIndex) override;
    QString attributes(int Offset, int* StartOffset, int* EndOffset) const override;

    void deleteText(int StartOffset, int EndOffset) override;
    void insertText(int Offset, const QString& Text) override;
    void replaceText(int StartOffset, int EndOffset, const QString& Text) override;

private:
    TSpinEdit* Field() const;
    QLineEdit* Edit() const;
    void Type(qsizetype Start, qsizetype End, const QString& Typed);
};
