#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "common/ui/amount_box_keys.h"

class QLineEdit;
class QString;

namespace rv {

// True when `text` put in at the box's selection (or, with `position`, at that place with nothing
// selected) would have been let in typed, key by key, under the box's rules.
bool AmountPasteAllowed(const QLineEdit& box, const QString& text, const AmountBoxRules& rules,
                        std::optional<int> position = std::nullopt);

// Holds every way text reaches an amount box other than a key to the box's key rules: the Paste
// of its context menu, the middle-button paste of the selection, text dropped on it and the text an
// input method commits. Each goes in only when typing it there would have been let in, as with the
// paste key (TakeAmountBoxKey); otherwise the box stays as it was.
class AmountPasteGuard : public QObject {
    Q_OBJECT
public:
    // The box's typing rules at the moment; nullopt while the box takes nothing in.
    using RulesNow = std::function<std::optional<AmountBoxRules>()>;

    // Watches `box` until it or `owner` (the box when none is given) goes.
    AmountPasteGuard(QLineEdit* box, RulesNow rules, QObject* owner = nullptr);

    // For a box that holds an amount only at times (a cell editor that also edits a text column):
    // while this answers false the box takes text as any line edit does. Unset, it always holds one.
    std::function<bool()> HoldsAmount;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowContextMenu(const QPoint& globalPosition);
    void PasteIfAllowed();

    QLineEdit* m_box;
    RulesNow m_rules;
};

}  // namespace rv
