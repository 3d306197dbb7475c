#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <vector>

#include "autobet/editor/field_filters.h"
#include "autobet/editor/pending_line.h"
#include "autobet/editor/phrase_lists.h"

namespace rv {

// A drop-down phrase list of the line editors: yellow, bold, opened upward above its panel. A
// mouse button released over a row, or Space or Enter, picks the highlighted row; losing the
// focus to another control of the window closes it. Escape closes it without a pick and gives the
// focus back to the control that opened it, as a second press on its label does.
class PhraseListBox : public QListWidget {
    Q_OBJECT
public:
    PhraseListBox(const char* name, QWidget* parent);

    void Fill(const editor::ListRows& rows, int32_t chosenRow);
    void FillNames(const std::vector<std::string>& names, int32_t chosenRow);

    // The item data that marks a separator row (a line of hyphens, no phrase).
    static constexpr int SeparatorRole = Qt::UserRole + 1;

    std::function<void(int32_t row)> Picked;
    std::function<void()> Left;
    // The control that opened the list and takes the focus back when Escape closes it.
    QWidget* Opener = nullptr;

    // The height of one row as the list draws it (taller than its font's line), and of its border
    // above and below: a list of n rows shows them all, without a scroll bar, in n rows and a border.
    int RowHeight() const;
    int Border() const { return 2 * frameWidth(); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// A piece of a panel: a label whose caption is a phrase, white with black text, dark blue with
// white text while its list or its focus button has the focus.
class PieceLabel : public QLabel {
    Q_OBJECT
public:
    PieceLabel(const char* name, QWidget* parent);

    // The caption, and the width that follows it (the caption and one blank) unless fixed.
    void SetCaption(const std::string& caption);
    void SetFixedWidthKept(int width) { m_fixedWidth = width; }
    std::string Tag;
    void Highlight(bool on);
    // The list a press on the label opens, and closes while it is open: the open list keeps the
    // focus through the press, so that the press finds it open.
    void OpensList(PhraseListBox* list);

    std::function<void()> Pressed;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_fixedWidth = 0;
};

// A button placed below its panel's visible height: it cannot be seen but takes the keyboard focus
// for its label, which it paints in the focus colours; a typed key presses the label.
class FocusButton : public QPushButton {
    Q_OBJECT
public:
    FocusButton(const char* name, PieceLabel* label, QWidget* panel);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    PieceLabel* m_label;
};

// A panel of a line editor: its leading label shows the focus colours while the panel has the
// focus, and a typed key opens the leading label's list. Its lists stand on the window's surface
// and open upward above it.
class LinePanel : public QWidget {
    Q_OBJECT
public:
    LinePanel(const char* name, QWidget* parent);
    PieceLabel* Lead = nullptr;
    std::function<void()> Pressed;
    // Closes every open list of the window and gives up a pending line; the window sets it.
    std::function<void()> CloseDropDowns;
    // The flag list, one for the window, which the flag boxes of two panels open.
    PhraseListBox* FlagList = nullptr;

    // Places a list of the panel above it, all its rows shown.
    void PlaceList(PhraseListBox* list) const;
    // Opens the lead label's list, or gives the panel the focus back while the list is open.
    void OpenLeadList(PhraseListBox* list);
    // Opens a piece's list above the piece, or gives the piece's focus button the focus while the
    // list is open.
    void OpenPieceList(PhraseListBox* list, PieceLabel* label, FocusButton* button);
    // Opens the flag list above a flag box of the panel, or closes it while it is open.
    void OpenFlagList(QLineEdit* box);
    // A key pressed in a flag box while the flag list is open: Up and Down go into the list, Escape
    // closes it. True when the key was taken.
    bool FlagBoxKeyDown(int key);
    // Closes a list a piece was picked from and gives the focus to the widget that holds it, when
    // that widget shows.
    void CloseListToFocus(PhraseListBox* list, QWidget* focus);
    // One piece of a line as drawn: its widget, the underline of a box (or nullptr), and what takes the
    // keys for it (the box itself, the hidden button of a label, or nullptr).
    struct PlacedPiece {
        QWidget* Widget;
        QFrame* Line;
        QWidget* Keys;
    };
    // Lays the pieces side by side from `x` on, each box over its underline. Tab goes from the panel
    // through the pieces that take keys in the order they are drawn, and then on to what followed the
    // panel.
    void PlacePieces(int x, const std::vector<PlacedPiece>& pieces);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The events of an in-line box the editors handle: typed keys through a filter (which answers the
// key, or 0 to refuse it, and may tidy the box's text first), the whole text selected on entry,
// leaving, a press and a double-click.
class BoxEvents : public QObject {
    Q_OBJECT
public:
    explicit BoxEvents(QLineEdit* box);

    std::function<int(editor::BoxKey& box, int key)> Key;
    // Escape reaches `Key` as a typed key (code 27) too, for a box whose rule tidies its text on
    // any key; it still goes on to the window afterwards unless `Key` refuses it.
    bool EscapeIsTyped = false;
    std::function<bool(int qtKey)> KeyDown;
    std::function<void()> Left;
    std::function<void()> Pressed;
    std::function<void()> DoubleClicked;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_box;
};

// What a piece of a panel shows, as the line built from the panel reads it.
PanelPiece PieceOf(const QWidget* widget);

// The in-line boxes and underlines of the condition and action panels.
QLineEdit* InLineBox(const char* name, QWidget* panel, int width, int maxLength);
QFrame* Underline(QWidget* panel);
// Sets a box's text only when it changes, so that its cursor and selection stay.
void SetBoxText(QLineEdit* box, const std::string& text);
// Colours an amount box's text by the sign of the amount it shows.
void SetAmountColor(QLineEdit* box);
// The width that fits `digits` digits of a box's font.
int DigitsWidth(const QWidget& box, int digits);

}  // namespace rv
